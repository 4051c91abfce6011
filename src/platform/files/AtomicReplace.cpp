#include "platform/files/AtomicReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files/TemporaryFile.h"
#include "platform/files/WriteAll.h"

namespace engine {
namespace {

// strerror's text, from a call that is safe on any thread.
std::string Failure(std::string_view what, const std::filesystem::path& path, int error) {
  return "files: could not " + std::string(what) + " " + path.string() + ": " +
         std::generic_category().message(error);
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

std::filesystem::path Folder(const std::filesystem::path& path) {
  return path.parent_path().empty() ? "." : path.parent_path();
}

}  // namespace

std::optional<std::string> AtomicReplace::Refusal(const std::filesystem::path& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    return "files: could not replace " + path.string() + ": not a regular file";
  }
  if (::access(Folder(path).c_str(), W_OK) != 0) return Failure("create a temporary file for", path, errno);
  return std::nullopt;
}

std::optional<std::string> AtomicReplace::Run(const std::filesystem::path& path, std::string_view bytes) {
  if (auto refusal = Refusal(path)) return refusal;
  {
    TemporaryFile temporary(path);
    if (!temporary.IsOpen()) return Failure("create a temporary file for", path, temporary.Error());
    int error = WriteAll(temporary.Descriptor(), bytes);
    if (error == 0) error = Flush(temporary.Descriptor());
    if (error == 0) error = temporary.RenameOver(path);
    if (error != 0) return Failure("replace", path, error);
  }
  if (int error = FlushFolder(Folder(path)); error != 0) {
    return Failure("flush the folder after replacing", path, error);
  }
  return std::nullopt;
}

}  // namespace engine
