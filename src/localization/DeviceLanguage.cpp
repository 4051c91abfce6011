/*
 * Picks a locale name from the environment and reduces it to the code of a language that has a
 * locale file. The environment is passed in as a function, so the order of the variables can be
 * exercised without touching the process.
 */
#include "localization/DeviceLanguage.h"

#include <cstdlib>

#include "localization/Languages.h"

namespace brinewick {

std::string DeviceLanguage::FromEnvironment(const Environment& environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = environment(name);
    if (value && !value->empty()) return *value;
  }
  return std::string();
}

std::string DeviceLanguage::FromProcessEnvironment() {
  return FromEnvironment([](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  });
}

std::string DeviceLanguage::Code(std::string_view localeName) {
  // "pt_BR.UTF-8" is cut at the underscore to "pt"; a name with no separator, such as "C", is kept
  // whole.
  std::string language(localeName.substr(0, localeName.find_first_of("_-.@")));
  for (char& c : language) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const auto upper = [](std::string_view code) {
    std::string out(code);
    for (char& c : out) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return out;
  };
  for (const Language& known : Languages::All()) {
    if (known.hasLocale && language == known.code) return upper(known.code);
  }
  // Reached by "c", "posix" and the empty name, which match no row with a locale.
  return upper(Languages::Fallback().code);
}

}  // namespace brinewick
