#include "platform/files/TemporaryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace engine {
namespace {

constexpr std::string_view TEMPORARY_MARK = ".tmp-";
// A name taken by an orphan with this PID and number, or a temporary a cleaner removed before we held it,
// makes us try the next number; this many in a row means something else is wrong.
constexpr int CREATE_ATTEMPTS = 64;

std::filesystem::path NameBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned long> counter{0};
  std::string name = "." + target.filename().string() + std::string(TEMPORARY_MARK) + std::to_string(::getpid()) +
                     "-" + std::to_string(counter.fetch_add(1));
  return target.parent_path() / name;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int LockExclusive(int fd, int flags) {
  while (::flock(fd, LOCK_EX | flags) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& target) {
  for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
    path_ = NameBeside(target);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      error_ = errno;
      if (error_ == EEXIST) continue;
      return;
    }
    // A cleaner that took the lock first (it had not been ours yet) has removed the name: start again.
    struct stat info {};
    error_ = LockExclusive(fd_, 0);
    if (error_ == 0 && ::fstat(fd_, &info) != 0) error_ = errno;
    if (error_ == 0 && info.st_nlink > 0) return;
    ::close(fd_);
    fd_ = -1;
    if (error_ != 0) {
      ::unlink(path_.c_str());
      return;
    }
    error_ = ENOENT;
  }
}

TemporaryFile::~TemporaryFile() {
  if (fd_ < 0) return;
  if (!renamed_) ::unlink(path_.c_str());
  ::close(fd_);
}

int TemporaryFile::RenameOver(const std::filesystem::path& target) {
  if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
  renamed_ = true;
  return 0;
}

bool TemporaryFile::IsTemporaryName(std::string_view name) {
  const std::size_t mark = name.rfind(TEMPORARY_MARK);
  if (name.empty() || name.front() != '.' || mark == std::string_view::npos || mark == 0) return false;
  const std::string_view rest = name.substr(mark + TEMPORARY_MARK.size());
  const std::size_t dash = rest.find('-');
  return dash != std::string_view::npos && AllDigits(rest.substr(0, dash)) && AllDigits(rest.substr(dash + 1));
}

TemporaryFile::Cleanup TemporaryFile::RemoveIfOrphaned(const std::filesystem::path& path) {
  // Non-blocking and not through a link: a pipe or a link by that name is none of ours.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {false, errno == ENOENT || errno == ELOOP ? 0 : errno};
  Cleanup cleanup;
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0) {
    cleanup.error = errno;
  } else if (!S_ISREG(held.st_mode)) {
    // none of ours: left alone
  } else if (int locked = LockExclusive(fd, LOCK_NB); locked != 0) {
    if (locked != EWOULDBLOCK) cleanup.error = locked;  // else a live writer holds it
  } else if (::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
    // Still the file we hold under that name, not one a writer made after another cleaner removed ours.
    cleanup.removed = ::unlink(path.c_str()) == 0;
    if (!cleanup.removed) cleanup.error = errno;
  }
  ::close(fd);
  return cleanup;
}

}  // namespace engine
