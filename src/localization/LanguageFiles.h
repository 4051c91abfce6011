#pragma once

#include <string>

namespace brinewick {

// Which file holds a language's table, and which element of it to read. Packaged files are relative to
// the packaged-data folder; web files are paths on the table server, which has only the tables its row
// in Languages says it has, so every other language is looked for inside the English one.
class LanguageFiles {
 public:
  struct Entry {
    std::string file;
    std::string element;
  };

  // An unknown name, or one without a table, reads the English file's "English" element.
  static Entry Packaged(const std::string& language);
  // The element is always the requested name.
  static Entry Web(const std::string& language);
};

}  // namespace brinewick
