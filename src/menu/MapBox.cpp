/*
 * Carries the shared steps of the map boxes: derived classes choose between Enter and OfferForSale
 * on a tap, and receive purchase ids through UnlockNewLevel.
 */
#include "menu/MapBox.h"

#include "menu/FadeController.h"
#include "menu/GameEvents.h"
#include "menu/SceneSearch.h"
#include "menu/UnlockLevel.h"
#include "platform/ui/Image.h"
#include "progress/GameManager.h"

namespace brinewick {

void MapBox::Started() {
  fadeController = FindInScene<FadeController>(*this);
  // GameEvents::Created must have run by now, since current is used without a check.
  GameEvents::current->OnPurchase.Add(*this, [this](const std::string& id) { UnlockNewLevel(id); });
}

engine::Image& MapBox::BoxImage() const { return *FindComponent<engine::Image>(); }

// Only the alpha changes: the box keeps its colour.
void MapBox::ShowLocked(bool locked) {
  engine::Image& image = BoxImage();
  image.SetColor(image.GetColor().WithAlpha(locked ? LOCKED_ALPHA : 1));
}

void MapBox::Unlock(Level& record) {
  record.isUnlocked = true;
  ShowLocked(false);
  GameManager::instance->SaveGame();
}

void MapBox::Enter(const Level& record, const std::string& scene) {
  // Set before the fade is requested, so the level number is in place when the fade-out ends and
  // loads the scene.
  GameManager::instance->actualLevel = record.num;
  fadeController->SelectNextScene(scene);
}

void MapBox::OfferForSale(const std::string& id, std::int32_t price) {
  FindInScene<UnlockLevel>(*this)->ActiveBuyPanel(id, price);
}

}  // namespace brinewick
