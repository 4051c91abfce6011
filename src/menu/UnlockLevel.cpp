#include "menu/UnlockLevel.h"

#include "menu/GameEvents.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/TextLabel.h"
#include "progress/GameManager.h"

namespace brinewick {

void UnlockLevel::ActiveBuyPanel(const std::string& name, std::int32_t price) {
  nome = name;
  prezzo = price;
  // The buy panel groups with commas whatever the device language.
  priceText->SetText(engine::NumberFormat::Grouped(price, engine::Culture::Invariant()));
  unlockLevelPanel->SetActive(true);
}

void UnlockLevel::ConfirmBUY() {
  GameManager& store = *GameManager::instance;
  if (!store.VerifyEnoughMoney(prezzo)) {
    ActiveNotEnoughMoneyPanel();
    return;
  }
  unlockLevelPanel->SetActive(false);
  GameEvents::current->EnterConfirm(nome);
  // The payment saves again, now with the unlocked level in the save.
  store.RemoveMoney(prezzo);
}

void UnlockLevel::WarningShown() { unlockLevelPanel->SetActive(false); }

}  // namespace brinewick
