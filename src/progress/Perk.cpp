#include "progress/Perk.h"

#include "progress/GameManager.h"

namespace brinewick {

void Perk::LevelUp(float value, const std::vector<int>& pricesList) {
  GameManager& store = *GameManager::instance;
  if (actualLevel >= maxLevel || !store.VerifyEnoughMoney(actualPrice)) return;
  actualSkillValue = actualSkillValue + value;
  actualLevel += 1;
  // The payment saves; the shop saves again after the purchase, with the new price in place.
  store.RemoveMoney(actualPrice);
  actualPrice = actualLevel < maxLevel ? pricesList.at(static_cast<std::size_t>(actualLevel - 1)) : MAXED_PRICE;
}

}  // namespace brinewick
