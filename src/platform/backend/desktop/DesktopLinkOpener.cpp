/*
 * Opens web pages in a separate handler process and shows other links in a notice. Launch does not
 * wait for the handler but keeps its process id, and the next Open or the destructor collects
 * those that have ended.
 */
#include "platform/backend/desktop/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/log/Log.h"

extern char** environ;

namespace engine {

DesktopLinkOpener::~DesktopLinkOpener() { Reap(); }

bool DesktopLinkOpener::IsWebPage(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

void DesktopLinkOpener::Open(const std::string& url) {
  Reap();
  if (IsWebPage(url)) {
    Launch(url);
    return;
  }
  if (!runtime_) return;
  Log::Info("Showing a link this computer cannot open: " + url);
  notice_ = std::make_unique<NoticeOverlay>(*runtime_, "overlay.link.title", url, [this] { notice_.reset(); });
}

void DesktopLinkOpener::Launch(const std::string& url) {
  std::string program = HANDLER;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so strerror takes it directly instead of errno.
  const int failed = posix_spawnp(&pid, HANDLER, nullptr, nullptr, argv, environ);
  if (failed) {
    Log::Error(std::string("Could not start ") + HANDLER + ": " + std::strerror(failed));
    return;
  }
  handlers_.push_back(pid);
}

void DesktopLinkOpener::Reap() {
  // waitpid gives 0 for a handler still running, which stays listed; a finished one or an error
  // leaves the list.
  std::erase_if(handlers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
