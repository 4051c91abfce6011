#pragma once

#include <vector>

#include "progress/Perk.h"

namespace brinewick {

// The five perks as a new player has them, in PerkType order.
inline std::vector<Perk> PerkDefaults() {
  return {
      Perk("Life", "More lifes during the game", 3, 2000, 2.0f, PerkType::LIFE),
      Perk("Clessidra", "More slow during the game", 7, 75, 5.0f, PerkType::CLESSIDRA),
      Perk("Multiplier", "More coins during the game", 6, 150, 1.0f, PerkType::MULTIPLIER),
      Perk("Diamond", "More diamonds during the game", 5, 75, 0.5f, PerkType::DIAMOND),
      Perk("Boat", "powerup boat", 2, 25000, 1.0f, PerkType::BOAT),
  };
}

}  // namespace brinewick
