#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The settings file format: one JSON object whose members are the settings, each a 32-bit integer or
// a text, e.g. {"musicVolume": 7, "playerName": "Ann"}. Keys and texts are UTF-8; a byte-order mark
// before the object is allowed (and not written).
class SettingsCodec {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  struct Decoded {
    std::optional<Values> values;  // every member that could be read; none when there is no object at all
    std::string error;             // empty for a whole file in the format; else what was left out, for the log
  };

  // Anything outside the format above is an error: bad JSON, another top-level type, a member that is
  // not an integer in range or a text, invalid UTF-8, trailing bytes. The members read before a bad
  // token, and every member of the right kind around a bad one, are still returned. Never throws.
  static Decoded Decode(std::string_view bytes);

  // Every string in `values` must be valid UTF-8 (Settings checks this before storing).
  static std::string Encode(const Values& values);
};

}  // namespace engine
