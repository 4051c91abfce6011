#include "platform/files/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"

namespace engine {
namespace {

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
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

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

// Unique within the folder: the process id tells processes apart, the counter calls within one.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned long> counter{0};
  std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1));
  return path.parent_path() / name;
}

}  // namespace

std::optional<std::string> FileIo::Read(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) LogFailure("open", path, errno);
    return std::nullopt;
  }
  std::string bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      LogFailure("read", path, errno);
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

bool FileIo::Write(const std::filesystem::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    LogFailure("create", path, errno);
    return false;
  }
  int error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    LogFailure("write", path, error);
    return false;
  }
  return true;
}

bool FileIo::Replace(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary = TemporaryBeside(path);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    LogFailure("create a temporary file for", path, errno);
    return false;
  }
  int error = WriteAll(fd, bytes);
  if (error == 0) error = Flush(fd);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    LogFailure("replace", path, error);
    return false;
  }
  std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  if (int flushError = FlushFolder(folder); flushError != 0) {
    LogFailure("flush the folder after replacing", path, flushError);
    return false;
  }
  return true;
}

}  // namespace engine
