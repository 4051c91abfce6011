/*
 * Reads, writes, replaces and sets aside whole files, turning system errors into log lines and
 * return values. Replaces go through the single FileWriter, so the disk can lag behind what the
 * game has asked for. Reads make up for that by taking the pending bytes from the writer, while
 * writes, appends and moves wait until it has caught up. A per-thread count of BackgroundWrites
 * decides whether Replace waits for its result or leaves a failure to be collected by
 * ReportWriteFailures or Drain.
 */
#include "platform/files/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/files/AtomicReplace.h"
#include "platform/files/FileWriter.h"
#include "platform/files/TemporaryFile.h"
#include "platform/files/WriteAll.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

void LogFailure(std::string_view what, const std::filesystem::path& path, int error) {
  Log::Error("files: could not " + std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// How many BackgroundWrites this thread holds.
thread_local int backgroundWrites = 0;

// A write, move or removal of `path` comes after the replace of it that is still to be done.
void AfterPendingReplace(const std::filesystem::path& path) {
  // Wait covers the whole queue, not just this path. Without it an older replace could still be
  // renamed over the newer contents, or bring back a file just moved aside.
  if (FileWriter::Instance().Pending(path)) FileWriter::Instance().Wait();
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix, int generation) {
  std::filesystem::path named = path;
  // Appending with += adds no separator: save.json with suffix .bad gives save.json.bad for
  // generation 0 and save.json.bad.2 for generation 2.
  named += std::string(suffix);
  if (generation > 0) named += "." + std::to_string(generation);
  return named;
}

// Opens the file for writing with `mode` (O_TRUNC or O_APPEND), creating it, and writes all the bytes.
bool WriteOpened(const std::filesystem::path& path, int mode, std::string_view bytes) {
  AfterPendingReplace(path);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | mode | O_CLOEXEC, 0666);
  if (fd < 0) {
    LogFailure("create", path, errno);
    return false;
  }
  int error = WriteAll(fd, bytes);
  // Closing can bring up a write error the system held back, so it counts as a failure too, but it
  // does not hide an earlier one.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    LogFailure("write", path, error);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> FileIo::Read(const std::filesystem::path& path) {
  // With the largest possible limit no size is refused, so nullopt here means missing, not a
  // regular file, or failed.
  ReadResult result = ReadAtMost(path, std::numeric_limits<std::uintmax_t>::max());
  if (result.status != ReadStatus::OK) return std::nullopt;
  return std::move(result.bytes);
}

FileIo::ReadResult FileIo::ReadAtMost(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  auto tooLarge = [&path, maxBytes](std::uintmax_t size) {
    Log::Error("files: could not read " + path.string() + ": too large (" + std::to_string(size) +
               " bytes, at most " + std::to_string(maxBytes) + ")");
    return ReadResult{ReadStatus::TOO_LARGE, {}};
  };
  // The file on disk is still the old one while a replace is pending. The same size limit applies
  // to the waiting bytes.
  if (std::shared_ptr<const std::string> pending = FileWriter::Instance().Pending(path)) {
    if (pending->size() > maxBytes) return tooLarge(pending->size());
    return {ReadStatus::OK, *pending};
  }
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
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return tooLarge(static_cast<std::uintmax_t>(info.st_size));
  }
  std::string bytes;
  // The size is only a starting guess; the loop reads until the end of the file, whatever fstat
  // said.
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
    // Subtracting cannot wrap, as the bytes held never exceed the limit, whereas adding could
    // overflow under Read's limit. With a limit of 100 and 90 bytes held, 20 more exceed the 10
    // left and are refused as 110.
    if (static_cast<std::uintmax_t>(got) > maxBytes - bytes.size()) {
      ::close(fd);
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
  // Checked before handing over, so a caller that does not wait still learns at once of a target
  // that cannot be replaced.
  if (std::optional<std::string> refusal = AtomicReplace::Refusal(path)) {
    Log::Error(*refusal);
    return false;
  }
  if (backgroundWrites > 0) {
    FileWriter::Instance().Submit(path, bytes);
    return true;
  }
  // Goes through the writer even when waiting, which keeps it behind the replaces handed over
  // earlier.
  if (std::optional<std::string> failure = FileWriter::Instance().Perform(path, bytes)) {
    Log::Error(*failure);
    return false;
  }
  return true;
}

// A count rather than a flag, so guards can nest. It belongs to the thread, so a guard must end on
// the thread that made it.
FileIo::BackgroundWrites::BackgroundWrites() { ++backgroundWrites; }

FileIo::BackgroundWrites::~BackgroundWrites() { --backgroundWrites; }

std::vector<std::string> FileIo::ReportWriteFailures() {
  std::vector<std::string> failures = FileWriter::Instance().TakeFailures();
  for (const std::string& failure : failures) Log::Error(failure);
  return failures;
}

std::vector<std::string> FileIo::Drain() {
  // Waiting comes first; otherwise failures of replaces still in the queue would be left out of
  // the report.
  FileWriter::Instance().Wait();
  return ReportWriteFailures();
}

bool FileIo::KeepAside(const std::filesystem::path& path, std::string_view suffix, int generations) {
  AfterPendingReplace(path);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) return true;  // gone already: nothing to keep
  // Oldest first, each copy moves one generation up; a failed move stops before anything is lost.
  if (::unlink(WithSuffix(path, suffix, generations - 1).c_str()) != 0 && errno != ENOENT) {
    LogFailure("drop the oldest copy of", path, errno);
    return false;
  }
  // Goes from the oldest down, because rename overwrites its target. With 3 generations and suffix
  // .bad, .bad.2 has been dropped, .bad.1 becomes .bad.2, then .bad becomes .bad.1, leaving .bad
  // free for the file itself. A gap in the series is skipped.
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
  // A folder that cannot be opened gives an empty range, so nothing is removed or logged.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!TemporaryFile::IsTemporaryName(entry.path().filename().string())) continue;
    // An entry neither removed nor in error is left in place without a log line.
    const TemporaryFile::Cleanup cleanup = TemporaryFile::RemoveIfOrphaned(entry.path());
    if (cleanup.removed) {
      Log::Info("files: removed the stale temporary " + entry.path().string());
    } else if (cleanup.error != 0) {
      LogFailure("remove the stale temporary", entry.path(), cleanup.error);
    }
  }
}

}  // namespace engine
