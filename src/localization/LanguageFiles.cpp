/*
 * Maps a language name to a file and an element through its row in Languages, using the English
 * row when the named one cannot serve.
 */
#include "localization/LanguageFiles.h"

#include "localization/Languages.h"

namespace brinewick {
namespace {

std::string TableOf(const Language& language) { return std::string(language.table) + ".xml"; }

}  // namespace

LanguageFiles::Entry LanguageFiles::Packaged(const std::string& language) {
  const Language* known = Languages::Named(language);
  if (known && known->HasTable()) return {"Glossaria/Lang/" + TableOf(*known), language};
  const Language& english = Languages::Fallback();
  // File and element change together here, since the caller reads the element named in the entry.
  return {"Glossaria/Lang/" + TableOf(english), std::string(english.name)};
}

LanguageFiles::Entry LanguageFiles::Web(const std::string& language) {
  const Language* known = Languages::Named(language);
  const Language& file = known && known->HasTable() && known->tableOnServer ? *known : Languages::Fallback();
  // Only the file falls back; the element keeps the requested name, even an unknown one.
  return {"/Glossaria_Languages/" + TableOf(file), language};
}

}  // namespace brinewick
