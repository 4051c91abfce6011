/*
 * Keeps one table of texts for the device's language in process-wide state and fills it on first
 * use. Fields and the code getters trigger LoadLanguage while the table is absent, and Lookup goes
 * through Fields. The language comes from the name set by hand, or else from the locale
 * environment.
 */
#include "localization/I18n.h"

#include <optional>

#include "localization/DeviceLanguage.h"
#include "localization/Languages.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/text/Printable.h"

namespace brinewick {
namespace {

// An absent `fields` means not loaded yet, while an empty table means loading was tried and found
// no file.
struct State {
  std::optional<LocaleFile::Table> fields;
  std::optional<std::string> deviceLanguage;
};

State& Current() {
  static State state;
  return state;
}

std::string DeviceLocale() {
  const State& state = Current();
  return state.deviceLanguage ? *state.deviceLanguage : DeviceLanguage::FromProcessEnvironment();
}

std::string Lower(std::string code) {
  for (char& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return code;
}

}  // namespace

const LocaleFile::Table& I18n::Fields() {
  if (!Current().fields) LoadLanguage();
  return *Current().fields;
}

std::optional<std::string> I18n::Lookup(const std::string& key) {
  const auto found = Fields().find(key);
  if (found != Fields().end()) return found->second;
  engine::Log::Error("I18n: no text for the key \"" + key + "\"");
  return std::nullopt;
}

std::string I18n::GetLanguage() { return Lower(Get2LetterISOCodeFromSystemLanguage()); }

std::string I18n::Get2LetterISOCodeFromSystemLanguage() {
  if (!Current().fields) LoadLanguage();
  return DeviceLanguage::Code(DeviceLocale());
}

// Unload clears this name as well, so set it after Unload and before the first use of the table. A
// table already loaded stays as it is.
void I18n::SetDeviceLanguage(std::string localeName) { Current().deviceLanguage = std::move(localeName); }

void I18n::Unload() { Current() = State{}; }

void I18n::LoadLanguage() {
  // The empty table is put in place before any file is read. If neither file is found, Fields
  // still has something to return and later calls do not try the disk again.
  Current().fields.emplace();
  const std::string code = Lower(DeviceLanguage::Code(DeviceLocale()));
  const auto folder = engine::Runtime::Current().Folders().Assets() / "I18n";
  const auto wanted = folder / (code + ".txt");
  std::optional<std::string> text = LocaleFile::Read(wanted);
  // Only the texts fall back: with no file for "it", the English entries are loaded but
  // GetLanguage still answers "it".
  if (!text) text = LocaleFile::Read(folder / (std::string(Languages::Fallback().code) + ".txt"));
  if (!text) {
    engine::Log::Error("File not found for I18n: " + engine::Printable(wanted.string()));
    return;
  }
  LocaleFile::Parsed parsed = LocaleFile::Parse(*text);
  for (const std::string& key : parsed.repeatedKeys) {
    engine::Log::Error("I18n: the key \"" + engine::Printable(key) + "\" is repeated; the first entry is kept");
  }
  Current().fields = std::move(parsed.fields);
  // The renderer bakes the locale's letters for the whole run, whichever language the player picks.
  std::string texts;
  for (const auto& [key, value] : *Current().fields) texts += value;
  engine::Runtime::Current().Texts().AddLasting(texts);
}

}  // namespace brinewick
