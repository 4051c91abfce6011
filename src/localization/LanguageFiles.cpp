/*
 * Maps a language name to the path of its XML file, packaged or on the web, from one shared table.
 * An unknown name leads to the English file in both cases, but Packaged then also reports
 * "English" as the language, while Web keeps the name it was given.
 */
#include "localization/LanguageFiles.h"

#include <array>
#include <string_view>

namespace brinewick {
namespace {

struct Known {
  std::string_view language;
  std::string_view code;
  bool onServer;
};

constexpr std::array<Known, 5> LANGUAGES{{
    {"English", "ENG", true},
    {"Espanol", "ESP", true},
    {"Italian", "ITA", true},
    {"French", "FRA", false},
    {"Korean", "KOR", false},
}};

const Known* Lookup(const std::string& language) {
  for (const Known& known : LANGUAGES) {
    if (known.language == language) return &known;
  }
  return nullptr;
}

}  // namespace

LanguageFiles::Entry LanguageFiles::Packaged(const std::string& language) {
  const Known* known = Lookup(language);
  if (!known) return {"Glossaria/Lang/ENG.xml", "English"};
  return {"Glossaria/Lang/" + std::string(known->code) + ".xml", language};
}

LanguageFiles::Entry LanguageFiles::Web(const std::string& language) {
  const Known* known = Lookup(language);
  // French is known but not on the server, so it gets ENG.xml here and FRA.xml from Packaged.
  const std::string_view code = known && known->onServer ? known->code : "ENG";
  return {"/Glossaria_Languages/" + std::string(code) + ".xml", language};
}

}  // namespace brinewick
