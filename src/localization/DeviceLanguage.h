#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brinewick {

// The device's language as the two-letter code the locale files are named after.
class DeviceLanguage {
 public:
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  // The desktop's locale for messages: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
  // empty, for example "it_IT.UTF-8"; "" when none is.
  static std::string FromEnvironment(const Environment& environment);
  static std::string FromProcessEnvironment();

  // The upper-case code of a language with a locale file ("PT") for a locale name ("pt_BR.UTF-8") or a
  // browser language tag ("pt-BR"); "EN" for any other language and for an unidentified one ("", "C",
  // "POSIX").
  static std::string Code(std::string_view localeName);
};

}  // namespace brinewick
