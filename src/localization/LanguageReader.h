#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brinewick {

// The strings of one language from an XML language file: the first child element of the root named
// after the language holds one element per string, its "name" attribute the key and its text the
// string. A document that cannot be read (not well-formed, anything but elements inside the language
// element, a repeated key) leaves the table empty and makes the setters return false.
class LanguageReader {
 public:
  // A language file is read only up to this size (the real ones are about 12 KB), so that a damaged or
  // hostile one cannot take the game's memory; a larger one cannot be read.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

  // Set when a table has been read; the manager clears it 0.01 s later.
  bool update = false;
  std::unordered_map<std::string, std::string> XML_Strings;

  LanguageReader() = default;
  // `xml` is a file path when `isLocal`, otherwise the document text.
  LanguageReader(const std::string& xml, const std::string& language, bool isLocal);

  // Both return false when the document cannot be read; a missing language element is logged and
  // leaves an empty table, but the document was read.
  bool SetLanguageOnWeb(std::string_view xmlText, const std::string& language);
  bool SetLocalLanguage(const std::string& path, const std::string& language);

  // The key's string, or "" (logged) when the table has none.
  std::string getString(const std::string& _name) const;

 private:
  bool Fill(std::string_view document, const std::string& language, std::string_view source,
            std::string_view missingLanguageMessage);
};

}  // namespace brinewick
