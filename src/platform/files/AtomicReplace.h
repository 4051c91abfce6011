#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The steps of FileIo::Replace, for whichever thread performs them: they log nothing and give back the
// failure as the log line to write.
class AtomicReplace {
 public:
  // Why the target cannot be replaced, found without writing: something other than a regular file stands
  // there, or its folder is missing or takes no new file. None when it may be tried.
  static std::optional<std::string> Refusal(const std::filesystem::path& path);
  // Writes the bytes to a locked temporary beside `path`, flushes it, renames it over `path` and flushes
  // the folder; the failure, if any (the temporary is then gone, and the old file untouched unless only
  // the folder flush failed).
  static std::optional<std::string> Run(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
