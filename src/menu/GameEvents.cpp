/*
 * Passes purchase ids to the listeners through the instance registered in current, and quit
 * requests to a supplied callback.
 */
#include "menu/GameEvents.h"

namespace brinewick {

void GameEvents::Created() { current = this; }

void GameEvents::Destroyed() {
  if (current == this) current = nullptr;
}

void GameEvents::EnterConfirm(const std::string& id) { OnPurchase.Invoke(id); }

void GameEvents::CloseApp() {
  if (quit) quit();
}

}  // namespace brinewick
