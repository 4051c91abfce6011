#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/backend/NoticeLinkOpener.h"

namespace engine {

// Links on the desktop: a web page opens with the system's handler, xdg-open, started with the link as
// its one argument (no shell ever reads it); any other link is shown in a notice (NoticeLinkOpener).
class DesktopLinkOpener final : public NoticeLinkOpener {
 public:
  static constexpr const char* HANDLER = "xdg-open";

  ~DesktopLinkOpener() override;

 private:
  void OpenWebPage(const std::string& url) override;
  // Collects the handlers that have finished.
  void Reap();

  std::vector<pid_t> handlers_;
};

}  // namespace engine
