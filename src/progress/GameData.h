#pragma once

#include <cstdint>
#include <optional>

#include "progress/Level.h"
#include "progress/Livelli.h"
#include "progress/PerkDataContainer.h"

namespace brinewick {

class GameManager;

// The saved snapshot of progress. Field order is the saved member order.
struct GameData {
  std::int32_t actualMoney = 0;
  Livelli levelsData;
  PerkDataContainer perksData;
  std::optional<Level> mystery;  // an older save may have no endless-mode record

  GameData() = default;
  // A snapshot of the store, to be serialised at once.
  explicit GameData(const GameManager& store);

  bool operator==(const GameData&) const = default;
};

}  // namespace brinewick
