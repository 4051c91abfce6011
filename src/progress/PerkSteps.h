#pragma once

#include <cstdint>
#include <vector>

#include "progress/Perk.h"
#include "progress/PerkType.h"

namespace brinewick {

// What each perk's upgrades give: the step one upgrade adds to the value and the price list its
// level-ups read (its first price is never read: the level-1 price is the record's own).
struct PerkSteps {
  float nextValue = 0;
  std::vector<int> prices;

  static PerkSteps Of(PerkType type);

  // `fresh` (a perk as its defaults make it) brought to `level`, held to 1..maxLevel: the value its
  // upgrades add up to, as single-precision sums, and the price of the next one.
  Perk AtLevel(Perk fresh, std::int32_t level) const;
};

}  // namespace brinewick
