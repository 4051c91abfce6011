#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "progress/GameData.h"

namespace brinewick {

// The save format: a GameData graph as an MS-NRBF stream, byte for byte as the platform's object
// serializer writes it (generic-list form for the lists, enumeration value records, string records).
class GameDataSerializer {
 public:
  // The library recorded for the game's types. Saves name it, so it never changes.
  static constexpr std::string_view LIBRARY = "Brinewick, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  // A well-formed stream whose root is some other type.
  struct NotGameData {
    std::string typeName;
  };
  struct Error {
    std::string message;
  };
  using Result = std::variant<GameData, NotGameData, Error>;

  // Throws std::invalid_argument for a snapshot past the format's limits (thousands of records),
  // far beyond any real progress.
  static std::vector<std::uint8_t> Serialize(const GameData& data);
  static Result Deserialize(std::span<const std::uint8_t> bytes);
};

}  // namespace brinewick
