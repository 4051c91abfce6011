#pragma once

#include <optional>
#include <string>

#include "localization/LocaleFile.h"

namespace brinewick {

// The key-value texts for the device's language, read once per run from "I18n/<code>.txt" in the
// packaged data (the English file when the device's language has none). The first use of any member
// loads the table; it is not reloaded while the game runs.
class I18n {
 public:
  static const LocaleFile::Table& Fields();
  // The entry under `key`; none, logged as an error, when the table lacks it.
  static std::optional<std::string> Lookup(const std::string& key);
  // The lower-case code of the device language ("it"), whichever file was found.
  static std::string GetLanguage();
  // The upper-case code ("IT").
  static std::string Get2LetterISOCodeFromSystemLanguage();

  // The device language in place of the locale environment's (a locale name or a browser language tag,
  // "pt-BR"), as the tests set it. Takes effect at the next load.
  static void SetDeviceLanguage(std::string localeName);
  // Forgets the table and any language set, so that the next use loads again, as at the start of a run
  // (a new runtime: the next program or test).
  static void Unload();

 private:
  static void LoadLanguage();
};

}  // namespace brinewick
