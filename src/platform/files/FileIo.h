#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes. Contents are raw bytes carried in a std::string.
//
// Errors never throw: every failure is logged at error level here, naming the path and the system's
// reason, and the return value tells the caller whether the operation worked.
class FileIo {
 public:
  // The file's bytes; std::nullopt when it does not exist (quietly) or cannot be read (logged).
  static std::optional<std::string> Read(const std::filesystem::path& path);

  // Creates or truncates the file and writes the bytes. Not crash-safe: a crash midway can leave a
  // partial file, so anything that must survive one goes through Replace.
  [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);

  // Atomic replace: the bytes go to a temporary file in the same folder, which is flushed to disk,
  // renamed over `path`, and the folder is flushed. Readers, and a crash at any point, see either the
  // old file or the new one, never a mix. On a failure before the rename the old file is untouched
  // and the temporary is removed. false is also returned when only the final folder flush failed:
  // the new contents are then in place but may not survive a power loss.
  [[nodiscard]] static bool Replace(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
