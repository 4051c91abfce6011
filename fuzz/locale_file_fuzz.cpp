// Feeds arbitrary bytes to the key-value locale parser. Every key must be one a line could hold (no line
// feed, no "=", not a comment), and the table written back as lines must parse to the same table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "localization/LocaleFile.h"

namespace {

// The table as locale lines: each line feed in a value as backslash-n, each line ended by "\r\n" (so a
// value's own last "\r" survives), after a comment line (so a key's leading byte-order mark does too).
std::string Written(const brinewick::LocaleFile::Table& fields) {
  std::string text = "# written back\r\n";
  for (const auto& [key, value] : fields) {
    text += key + "=";
    for (char c : value) text += c == '\n' ? std::string("\\n") : std::string(1, c);
    text += "\r\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const brinewick::LocaleFile::Parsed parsed = brinewick::LocaleFile::Parse(text);
  for (const auto& [key, value] : parsed.fields) {
    if (key.find_first_of("\n=") != std::string::npos || key.starts_with('#')) std::abort();
  }
  const brinewick::LocaleFile::Parsed again = brinewick::LocaleFile::Parse(Written(parsed.fields));
  if (again.fields != parsed.fields || !again.repeatedKeys.empty()) std::abort();
  return 0;
}
