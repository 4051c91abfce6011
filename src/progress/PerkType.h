#pragma once

#include <cstdint>

namespace brinewick {

// Which perk a record is; the value is also the perk's position in the store's perk list.
enum class PerkType : std::int32_t {
  LIFE = 0,
  CLESSIDRA = 1,
  MULTIPLIER = 2,
  DIAMOND = 3,
  BOAT = 4,
};

}  // namespace brinewick
