#pragma once

#include <memory>
#include <string>

#include "platform/sdk/NoticeOverlay.h"
#include "platform/services/LinkOpener.h"

namespace engine {

// Links on a computer or in a browser: a web page (http or https) goes to the platform's own opener;
// any other link, such as a store page, is shown in a small notice in the game, since nothing here can
// open it.
class NoticeLinkOpener : public LinkOpener {
 public:
  void Attach(Runtime& runtime) final { runtime_ = &runtime; }
  void Open(const std::string& url) final;

  static bool IsWebPage(const std::string& url);

 protected:
  virtual void OpenWebPage(const std::string& url) = 0;

 private:
  Runtime* runtime_ = nullptr;
  std::unique_ptr<NoticeOverlay> notice_;
};

}  // namespace engine
