/*
 * Starts the handler as a child process without waiting for it, and keeps its pid so that Reap can
 * collect it on the next link or at destruction.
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

void DesktopLinkOpener::OpenWebPage(const std::string& url) {
  Reap();
  std::string program = HANDLER;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself, hence strerror(failed).
  const int failed = posix_spawnp(&pid, HANDLER, nullptr, nullptr, argv, environ);
  if (failed) {
    Log::Error(std::string("Could not start ") + HANDLER + ": " + std::strerror(failed));
    return;
  }
  handlers_.push_back(pid);
}

void DesktopLinkOpener::Reap() {
  // waitpid gives 0 while the child still runs; a finished child or an error drops the pid.
  std::erase_if(handlers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
