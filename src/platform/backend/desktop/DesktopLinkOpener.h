#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/sdk/NoticeOverlay.h"
#include "platform/services/LinkOpener.h"

namespace engine {

// Links on the desktop: a web page (http or https) opens with the system's handler, xdg-open, started
// with the link as its one argument (no shell ever reads it); any other link, such as a store page, is
// shown in a small notice in the game.
class DesktopLinkOpener : public LinkOpener {
 public:
  static constexpr const char* HANDLER = "xdg-open";

  ~DesktopLinkOpener() override;

  void Attach(Runtime& runtime) override { runtime_ = &runtime; }
  void Open(const std::string& url) override;

  static bool IsWebPage(const std::string& url);

 private:
  void Launch(const std::string& url);
  // Collects the handlers that have finished.
  void Reap();

  Runtime* runtime_ = nullptr;
  std::unique_ptr<NoticeOverlay> notice_;
  std::vector<pid_t> handlers_;
};

}  // namespace engine
