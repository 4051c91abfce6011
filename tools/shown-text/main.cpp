// shown-text ASSET_DIR OUT: writes every text the game can show, one a line, read the way the game reads
// it: each language table the picker offers, each locale file, the captions the scenes carry in English,
// the picker's language names and every character a number can show in any culture. The web build cuts
// its fonts down to the letters of this list.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "localization/LanguageFiles.h"
#include "localization/LanguageReader.h"
#include "localization/Languages.h"
#include "localization/LocaleFile.h"
#include "platform/files/FileIo.h"
#include "platform/text/Culture.h"
#include "platform/ui/kit/Captions.h"
#include "scenes/EnglishCaptions.h"

namespace {

using brinewick::LanguageFiles;

// False, said on stderr, when a file the game reads cannot be read.
bool AddTables(const std::filesystem::path& assets, std::set<std::string>& texts) {
  for (const brinewick::Language& offered : brinewick::Languages::Offered()) {
    texts.insert(std::string(offered.ownName));
    const LanguageFiles::Entry entry = LanguageFiles::Packaged(std::string(offered.name));
    brinewick::LanguageReader reader;
    if (!reader.SetLocalLanguage((assets / entry.file).string(), entry.element)) {
      std::cerr << "shown-text: cannot read the " << offered.name << " table in " << (assets / entry.file) << "\n";
      return false;
    }
    for (const auto& [key, text] : reader.XML_Strings) texts.insert(text);
  }
  return true;
}

bool AddLocales(const std::filesystem::path& assets, std::set<std::string>& texts) {
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(assets / "I18n", error)) {
    if (file.path().extension() != ".txt") continue;
    const auto text = engine::FileIo::Read(file.path());
    if (!text) {
      std::cerr << "shown-text: cannot read " << file.path() << "\n";
      return false;
    }
    for (const auto& [key, value] : brinewick::LocaleFile::Parse(*text).fields) texts.insert(value);
  }
  if (error) std::cerr << "shown-text: cannot list " << (assets / "I18n") << ": " << error.message() << "\n";
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: shown-text ASSET_DIR OUT\n";
    return 2;
  }
  const std::filesystem::path assets = argv[1];
  std::set<std::string> texts;
  if (!AddTables(assets, texts) || !AddLocales(assets, texts)) return 1;
  brinewick::EnglishCaptions::Install();
  for (const auto& [key, english] : engine::Captions::English()) texts.insert(english);
  texts.insert(engine::Culture::NumberCharacters());
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  for (const std::string& text : texts) out << text << '\n';
  out.close();
  if (!out) {
    std::cerr << "shown-text: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
