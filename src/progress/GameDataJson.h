#pragma once

#include <rapidjson/fwd.h>
#include <string>
#include <string_view>
#include <variant>

#include "progress/GameData.h"

namespace brinewick {

// The JSON form of a save: every field of every record under its own name, `type` as the
// enumeration's integer, a missing text or endless-mode record as null, and each float as the
// shortest number that reads back to the same 32-bit value ("NaN", "Infinity", "-Infinity" as strings).
class GameDataJson {
 public:
  struct Error {
    std::string message;
  };
  using Result = std::variant<GameData, Error>;

  static std::string ToJson(const GameData& data);
  // Strict: every field present with its type, integers within 32 bits, no unknown fields.
  static Result FromJson(std::string_view text);
  // One level record in the same form (the authored level table is written in it too). Throws
  // std::runtime_error naming the field at `path` that is wrong.
  static Level LevelFromJson(const rapidjson::Value& json, const std::string& path);
};

}  // namespace brinewick
