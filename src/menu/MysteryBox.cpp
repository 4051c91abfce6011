/*
 * Opens the Mystery scene or the buy panel according to the unlocked flag in its progress record,
 * which a purchase carrying the id in nome sets.
 */
#include "menu/MysteryBox.h"

#include "progress/GameManager.h"

namespace brinewick {

void MysteryBox::Started() {
  MapBox::Started();
  mysteryLevel = &GameManager::instance->mysteryLevel;
  if (!mysteryLevel->isUnlocked) ShowLocked(true);
}

void MysteryBox::LoadLevel() {
  if (mysteryLevel->isUnlocked) {
    Enter(*mysteryLevel, "Mystery");
  } else {
    OfferForSale(nome, mysteryLevel->price);
  }
}

void MysteryBox::UnlockNewLevel(const std::string& id) {
  if (id == nome) Unlock(*mysteryLevel);
}

}  // namespace brinewick
