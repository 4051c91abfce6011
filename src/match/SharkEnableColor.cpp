/*
 * Swaps one sprite between two pictures and toggles its visibility; the two are independent, so a
 * hidden frame keeps its picture.
 */
#include "match/SharkEnableColor.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace brinewick {

void SharkEnableColor::Created() {
  spriteRenderer = FindComponent<engine::Sprite>();
  // The starting picture is the sepia one, so save it before SetColore replaces it.
  sepiaSprite = spriteRenderer->Picture();
}

void SharkEnableColor::SetSeppia() { spriteRenderer->SetPicture(sepiaSprite); }

void SharkEnableColor::SetColore() { spriteRenderer->SetPicture(sharkColorato); }

void SharkEnableColor::DisableSprite() { spriteRenderer->SetEnabled(false); }

void SharkEnableColor::EnableSprite() { spriteRenderer->SetEnabled(true); }

bool SharkEnableColor::IsShown() const { return spriteRenderer->IsEnabled(); }

}  // namespace brinewick
