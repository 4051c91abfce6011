#pragma once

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

  struct Parsed {
    Table fields;
    // Keys met again after their first entry, which is the one kept.
    std::vector<std::string> repeatedKeys;
  };

  static Parsed Parse(std::string_view text);
};

}  // namespace brinewick
