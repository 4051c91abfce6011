/*
 * Moves whole files between memory and disk with POSIX calls, reporting failures through the log
 * and the return value. Plain writes and appends share one open-and-write path, whereas a
 * replacement fills a temporary beside its target, flushes it, renames it and flushes the folder,
 * in that order. The temporary's name carries the writer's process id, which the later sweep
 * parses back to tell leftovers from files still being written, so the code that builds the name
 * and the code that parses it must change together. Between calls the only state kept here is the
 * counter behind those names.
 */
#include "platform/files/FileIo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/log/Log.h"

namespace engine {
namespace {

// Takes the errno value as an argument, so a caller can save it before a close or unlink
// overwrites errno.
void LogFailure(std::string_view what, const std::filesystem::path& path, int error) {
  Log::Error("files: could not " + std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// Writes every byte, riding over short writes and signals; returns 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A short write leaves a tail: of 10 bytes with 4 taken, the next turn offers the last 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Returns 0 or the errno of the failure; an fsync interrupted by a signal is tried again.
int Flush(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// Makes a finished rename durable. Filesystems that cannot flush a folder answer EINVAL; there is
// nothing more to be done on those, so that is not a failure.
int FlushFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = Flush(fd);
  ::close(fd);
  return error == EINVAL ? 0 : error;
}

constexpr std::string_view TEMPORARY_MARK = ".tmp-";

// Unique within the folder: the process id tells processes apart, the counter calls within one.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned long> counter{0};
  // In process 4211 the first call for save.json gives .save.json.tmp-4211-0, the next call ends
  // in -1.
  std::string name = "." + path.filename().string() + std::string(TEMPORARY_MARK) + std::to_string(::getpid()) +
                     "-" + std::to_string(counter.fetch_add(1));
  return path.parent_path() / name;
}

// The process that wrote a temporary named as TemporaryBeside names them; none for any other name.
std::optional<pid_t> TemporaryWriter(std::string_view name) {
  // Searches from the right, because the target's own name may contain the mark as well.
  const std::size_t mark = name.rfind(TEMPORARY_MARK);
  // A mark at 0 means the leading dot is the mark's own, which TemporaryBeside cannot produce.
  if (name.empty() || name.front() != '.' || mark == std::string_view::npos || mark == 0) return std::nullopt;
  std::string_view rest = name.substr(mark + TEMPORARY_MARK.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash + 1 == rest.size()) return std::nullopt;
  pid_t pid = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
  // The number must run right up to the dash: 4211-0 gives 4211, while 42x-0 is refused.
  if (error != std::errc() || end != rest.data() + dash || pid <= 0) return std::nullopt;
  unsigned long counter = 0;
  auto [counterEnd, counterError] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), counter);
  if (counterError != std::errc() || counterEnd != rest.data() + rest.size()) return std::nullopt;
  return pid;
}

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but we may not
// signal it.
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// With suffix .bad, save.json becomes save.json.bad for generation 0 and save.json.bad.2 for
// generation 2.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix, int generation) {
  std::filesystem::path named = path;
  named += std::string(suffix);
  if (generation > 0) named += "." + std::to_string(generation);
  return named;
}

// Opens the file for writing with `mode` (O_TRUNC or O_APPEND), creating it, and writes all the bytes.
bool WriteOpened(const std::filesystem::path& path, int mode, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | mode | O_CLOEXEC, 0666);
  if (fd < 0) {
    LogFailure("create", path, errno);
    return false;
  }
  int error = WriteAll(fd, bytes);
  // close can report a delayed write error, so it counts as a failure too, but an earlier error is
  // kept as the likelier cause.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    LogFailure("write", path, error);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> FileIo::Read(const std::filesystem::path& path) {
  // The largest possible limit leaves size unchecked in practice; each status other than OK
  // becomes std::nullopt.
  ReadResult result = ReadAtMost(path, std::numeric_limits<std::uintmax_t>::max());
  if (result.status != ReadStatus::OK) return std::nullopt;
  return std::move(result.bytes);
}

FileIo::ReadResult FileIo::ReadAtMost(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  // Non-blocking, so opening a pipe with no writer returns at once; fstat then refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {ReadStatus::MISSING, {}};
    LogFailure("open", path, errno);
    return {ReadStatus::FAILED, {}};
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    LogFailure("inspect", path, errno);
    ::close(fd);
    return {ReadStatus::FAILED, {}};
  }
  if (!S_ISREG(info.st_mode)) {
    Log::Error("files: could not read " + path.string() + ": not a regular file");
    ::close(fd);
    return {ReadStatus::NOT_A_FILE, {}};
  }
  // Closes the descriptor as well, so whoever calls this must return its result at once.
  auto tooLarge = [&path, maxBytes, fd](std::uintmax_t size) {
    Log::Error("files: could not read " + path.string() + ": too large (" + std::to_string(size) +
               " bytes, at most " + std::to_string(maxBytes) + ")");
    ::close(fd);
    return ReadResult{ReadStatus::TOO_LARGE, {}};
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge(static_cast<std::uintmax_t>(info.st_size));
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      LogFailure("read", path, errno);
      ::close(fd);
      return {ReadStatus::FAILED, {}};
    }
    // bytes never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, a read of 20 exceeds the 10 left and is refused as 110.
    if (static_cast<std::uintmax_t>(got) > maxBytes - bytes.size()) {
      return tooLarge(bytes.size() + static_cast<std::uintmax_t>(got));  // it grew while being read
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return {ReadStatus::OK, std::move(bytes)};
}

bool FileIo::Write(const std::filesystem::path& path, std::string_view bytes) {
  return WriteOpened(path, O_TRUNC, bytes);
}

bool FileIo::Append(const std::filesystem::path& path, std::string_view bytes) {
  return WriteOpened(path, O_APPEND, bytes);
}

bool FileIo::Replace(const std::filesystem::path& path, std::string_view bytes) {
  struct stat existing {};
  // A failing stat, as when there is no file yet, is let through; the steps below then create the
  // file or report their own error.
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    Log::Error("files: could not replace " + path.string() + ": not a regular file");
    return false;
  }
  std::filesystem::path temporary = TemporaryBeside(path);
  // O_EXCL makes the open fail if the name is already taken, so another writer's temporary is
  // never overwritten.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    LogFailure("create a temporary file for", path, errno);
    return false;
  }
  int error = WriteAll(fd, bytes);
  // The contents must reach the disk before the rename; otherwise a crash could leave the new name
  // on incomplete data.
  if (error == 0) error = Flush(fd);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    LogFailure("replace", path, error);
    return false;
  }
  // A bare name such as save.json has an empty parent, which open would reject, so the current
  // folder is named explicitly.
  std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  if (int flushError = FlushFolder(folder); flushError != 0) {
    LogFailure("flush the folder after replacing", path, flushError);
    return false;
  }
  return true;
}

bool FileIo::KeepAside(const std::filesystem::path& path, std::string_view suffix, int generations) {
  struct stat info {};
  // lstat looks at a link itself, so a link whose target is gone still counts as present and is
  // moved.
  if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return true;  // gone already: nothing to keep
  // Oldest first, each copy moves one generation up; a failed move stops before anything is lost.
  if (::unlink(WithSuffix(path, suffix, generations - 1).c_str()) != 0 && errno != ENOENT) {
    LogFailure("drop the oldest copy of", path, errno);
    return false;
  }
  // With 3 generations and suffix .bad, .bad.2 has just been dropped; now .bad.1 becomes .bad.2,
  // then .bad becomes .bad.1. Going downwards keeps each rename from overwriting a copy not yet
  // moved. Gaps are normal, so ENOENT is ignored.
  for (int generation = generations - 2; generation >= 0; --generation) {
    const std::filesystem::path from = WithSuffix(path, suffix, generation);
    if (::rename(from.c_str(), WithSuffix(path, suffix, generation + 1).c_str()) != 0 && errno != ENOENT) {
      LogFailure("move an earlier copy of", path, errno);
      return false;
    }
  }
  const std::filesystem::path aside = WithSuffix(path, suffix, 0);
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    LogFailure("keep aside", path, errno);
    return false;
  }
  Log::Info("files: kept " + path.string() + " aside as " + aside.string());
  return true;
}

void FileIo::RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::optional<pid_t> writer = TemporaryWriter(entry.path().filename().string());
    // Our own temporaries and those of running processes may still be in use, so they stay.
    if (!writer || *writer == ::getpid() || Running(*writer)) continue;
    if (::unlink(entry.path().c_str()) == 0) {
      Log::Info("files: removed the stale temporary " + entry.path().string());
    } else {
      LogFailure("remove the stale temporary", entry.path(), errno);
    }
  }
}

}  // namespace engine
