/*
 * Holds the perks' upgrade table and replays it: Of picks a perk's step and prices, AtLevel adds
 * the step once per level gained.
 */
#include "progress/PerkSteps.h"

#include <algorithm>

namespace brinewick {

PerkSteps PerkSteps::Of(PerkType type) {
  switch (type) {
    case PerkType::LIFE: return {1, {1000, 20000}};
    case PerkType::CLESSIDRA: return {0.5f, {75, 250, 700, 2000, 6000, 18000}};
    case PerkType::MULTIPLIER: return {0.2f, {150, 600, 2500, 9500, 25000}};
    case PerkType::DIAMOND: return {0.5f, {75, 600, 5000, 35000}};
    case PerkType::BOAT: return {2, {25000}};
  }
  return {};
}

Perk PerkSteps::AtLevel(Perk fresh, std::int32_t level) const {
  // With maxLevel 3, a Life perk asked for level 9 is held to 3: from level 1 and value 2 it takes
  // two steps of 1, to 4.
  const std::int32_t target = std::clamp(level, 1, std::max(fresh.maxLevel, 1));
  while (fresh.actualLevel < target) {
    fresh.actualSkillValue = fresh.actualSkillValue + nextValue;
    fresh.actualLevel += 1;
  }
  if (target > 1) fresh.actualPrice = fresh.PriceAt(target, prices).value_or(Perk::MAXED_PRICE);
  return fresh;
}

}  // namespace brinewick
