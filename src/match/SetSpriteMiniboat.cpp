#include "match/SetSpriteMiniboat.h"

#include "match/LevelManager.h"
#include "platform/ui/Sprite.h"

namespace brinewick {

void SetSpriteMiniboat::Created() {
  // A scene without match rules (the tutorial) keeps the basic boat.
  if (!LevelManager::link || LevelManager::link->boatLevel < 2) return;
  for (engine::Sprite* boat : boats) boat->SetPicture(goldBoat);
}

}  // namespace brinewick
