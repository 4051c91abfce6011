#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The temporary an atomic replace writes beside its target, named ".NAME.tmp-PID-N". Its writer holds an
// exclusive lock (flock) on it from the moment it exists until it has been renamed over the target, so a
// temporary that nobody holds was left by a write that was killed, whichever process has its PID now.
class TemporaryFile {
 public:
  // Creates a fresh temporary beside `target`, locked and open for writing; on failure IsOpen() is false
  // and Error() tells why.
  explicit TemporaryFile(const std::filesystem::path& target);
  // Removes the file if it has not been renamed, and lets go of the lock.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  int Error() const { return error_; }
  const std::filesystem::path& Path() const { return path_; }
  // Renames the temporary over `target` (the lock is held until the name is gone); 0 or the errno.
  int RenameOver(const std::filesystem::path& target);

  // Whether `name` is one that a temporary beside some target has.
  static bool IsTemporaryName(std::string_view name);
  // Removes the temporary at `path` unless a live writer holds it. A name that is gone already, or is
  // not a regular file (none of ours), is left as it is.
  struct Cleanup {
    bool removed = false;
    int error = 0;  // the errno of a failure to inspect or remove it
  };
  static Cleanup RemoveIfOrphaned(const std::filesystem::path& path);

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  int error_ = 0;
  bool renamed_ = false;
};

}  // namespace engine
