#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brinewick {

// The key=value text of a locale file. Lines end with "\r\n" or "\n" (a lone "\r" stays in its line);
// a line is an entry when it holds "=" and does not start with "#"; the key is everything before the
// first "=", the value everything after it with each backslash-n turned into a line feed; nothing is
// trimmed. A UTF-8 byte-order mark at the start is dropped, as the platform's text decoding does.
class LocaleFile {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  // A locale file is read only up to this size (the real ones are under 1 KB); a larger one is refused
  // (logged), as a missing one is.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

  struct Parsed {
    Table fields;
    // Keys met again after their first entry, which is the one kept.
    std::vector<std::string> repeatedKeys;
  };

  static Parsed Parse(std::string_view text);
  // The file's text; none when it is missing, too large or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace brinewick
