#include "menu/MysteryBox.h"

#include "progress/GameManager.h"

namespace brinewick {

void MysteryBox::Started() {
  GameManager::LoadLevelsProgressCloud.Add(*this, [this] { RefreshProgress(); });
  MapBox::Started();
  RefreshProgress();
}

void MysteryBox::RefreshProgress() {
  mysteryLevel = &GameManager::instance->mysteryLevel;
  // Brightens too: a cloud copy may have unlocked the mode while its box was drawn dim.
  ShowLocked(!mysteryLevel->isUnlocked);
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
