/*
 * Picks a locale name from the environment and reduces it to one of five language codes. The
 * variables are read through a callable, so the order of preference does not depend on where they
 * come from.
 */
#include "localization/DeviceLanguage.h"

#include <array>
#include <cstdlib>

namespace brinewick {

std::string DeviceLanguage::FromEnvironment(const Environment& environment) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = environment(name);
    // An empty variable counts as unset: LC_ALL="" with LANG="it_IT.UTF-8" gives the latter.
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
  // "pt_BR.UTF-8" is cut to "pt"; a name without a separator is kept whole.
  std::string language(localeName.substr(0, localeName.find_first_of("_-.@")));
  for (char& c : language) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> KNOWN{{
      {"fr", "FR"}, {"it", "IT"}, {"pt", "PT"}, {"es", "ES"}}};
  for (const auto& [prefix, code] : KNOWN) {
    if (language == prefix) return std::string(code);
  }
  return "EN";
}

}  // namespace brinewick
