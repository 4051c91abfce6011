#include "match/SetSpriteMiniboat.h"

#include "match/LevelManager.h"
#include "platform/ui/SpriteRenderer.h"

namespace brinewick {

void SetSpriteMiniboat::Created() {
  if (LevelManager::link->boatLevel < 2) return;
  for (engine::SpriteRenderer* boat : boats) boat->SetPicture(goldBoat);
}

}  // namespace brinewick
