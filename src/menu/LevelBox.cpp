#include "menu/LevelBox.h"

#include "platform/scene/SceneObject.h"
#include "progress/GameManager.h"

namespace brinewick {

void LevelBox::Started() {
  GameManager::LoadLevelsProgressCloud.Add(*this, [this] { RefreshProgress(); });
  MapBox::Started();
  RefreshProgress();
}

void LevelBox::RefreshProgress() {
  level = &GameManager::instance->GetLevel(numLevel);
  // Brightens too: a cloud copy may have unlocked a box that was drawn dim.
  ShowLocked(!level->isUnlocked);
  if (level->isCompleted) Object().Child(0)->SetActive(true);
}

void LevelBox::LoadLevel() {
  if (level->isUnlocked) {
    Enter(*level, "Game");
  } else {
    OfferForSale(Id(), level->price);
  }
}

void LevelBox::UnlockNewLevel(const std::string& id) {
  if (id == Id()) Unlock(*level);
}

}  // namespace brinewick
