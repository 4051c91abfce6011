/*
 * Starts a program, waits for it to end and returns its exit code and both output streams. The
 * streams go to files in a scratch folder, which are read after the program has ended and vanish
 * with the folder when Run returns.
 */
#include "support/Subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "support/ScratchFolder.h"

extern char** environ;

namespace testsupport {

namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Subprocess::Result Subprocess::Run(const std::vector<std::string>& argv) {
  // Output goes to files rather than pipes, so a chatty program cannot block on a full pipe.
  ScratchFolder folder;
  std::string outPath = (folder.Path() / "out").string();
  std::string errPath = (folder.Path() / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args;
  // The spawn call wants mutable pointers. They point into argv, which outlives the call.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // The argument list must end with a null pointer.
  args.push_back(nullptr);
  Result result;
  pid_t pid = 0;
  // Looks the program up in PATH when its name has no slash, and returns an error number instead
  // of setting errno.
  int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    result.err = "cannot start " + argv[0];
    return result;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so only other errors give up.
    if (errno != EINTR) return result;
  }
  // A program killed by a signal keeps the exit code -1, but its output is still collected below.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = Slurp(outPath);
  result.err = Slurp(errPath);
  return result;
}

}  // namespace testsupport
