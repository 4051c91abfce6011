#pragma once

#include <string>

#include "platform/backend/NoticeLinkOpener.h"

namespace engine {

// Links in the browser: a web page opens in a new tab, with no hold on this page; any other link, such
// as a store page, is shown in a notice (NoticeLinkOpener).
class WebLinkOpener final : public NoticeLinkOpener {
 private:
  void OpenWebPage(const std::string& url) override;
};

}  // namespace engine
