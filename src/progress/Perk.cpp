/*
 * Sells one upgrade of a perk against the GameManager's balance, finding the next price before
 * anything changes so that a missing one leaves perk and coins as they were.
 */
#include "progress/Perk.h"

#include <string>

#include "platform/log/Log.h"
#include "progress/GameManager.h"

namespace brinewick {

void Perk::LevelUp(float value, const std::vector<int>& pricesList) {
  GameManager& store = *GameManager::instance;
  if (actualLevel >= maxLevel || !store.VerifyEnoughMoney(actualPrice)) return;
  const std::optional<std::int32_t> nextPrice = PriceAt(actualLevel + 1, pricesList);
  if (!nextPrice) {
    engine::Log::Error("Perk " + name.value_or("") + " has no price after level " + std::to_string(actualLevel) +
                       "; not upgraded");
    return;
  }
  actualSkillValue = actualSkillValue + value;
  actualLevel += 1;
  // The payment saves; the shop saves again after the purchase, with the new price in place.
  store.RemoveMoney(actualPrice);
  // Set last because the payment above still needs the old price.
  actualPrice = *nextPrice;
}

std::optional<std::int32_t> Perk::PriceAt(std::int32_t level, const std::vector<int>& pricesList) const {
  // Tested first, so the top level needs no list entry. Below it, level 2 reads pricesList[1].
  if (level >= maxLevel) return MAXED_PRICE;
  if (level < 1 || static_cast<std::size_t>(level) > pricesList.size()) return std::nullopt;
  return pricesList[static_cast<std::size_t>(level - 1)];
}

}  // namespace brinewick
