#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "progress/PerkType.h"

namespace brinewick {

// One upgradeable perk. Field order is the saved member order. A save may hold no text for
// name or description, hence the optionals.
struct Perk {
  std::optional<std::string> name;
  std::optional<std::string> description;
  std::int32_t maxLevel = 0;
  std::int32_t actualLevel = 0;
  std::int32_t actualPrice = 0;
  float actualSkillValue = 0.0f;
  PerkType type = PerkType::LIFE;

  Perk() = default;
  Perk(std::optional<std::string> name, std::optional<std::string> description, std::int32_t maxLevel,
       std::int32_t actualPrice, float actualValue, PerkType type)
      : name(std::move(name)),
        description(std::move(description)),
        maxLevel(maxLevel),
        actualLevel(1),
        actualPrice(actualPrice),
        actualSkillValue(actualValue),
        type(type) {}

  // One upgrade bought from the store's balance: adds `value` to the effect, pays the price (which
  // saves) and takes the next price from `pricesList` by the new level. Nothing at the maximum,
  // without the coins, or when `pricesList` has no price for the new level (nothing is paid then).
  void LevelUp(float value, const std::vector<int>& pricesList);
  // The price of the upgrade from `level`: MAXED_PRICE from maxLevel on, else pricesList[level - 1];
  // none when the list has no such entry.
  std::optional<std::int32_t> PriceAt(std::int32_t level, const std::vector<int>& pricesList) const;
  static constexpr std::int32_t MAXED_PRICE = 9999999;

  bool operator==(const Perk&) const = default;
};

}  // namespace brinewick
