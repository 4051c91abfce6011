/*
 * Listens to the advertising SDK from the menu and passes finished videos to the fortune wheel,
 * while noting when its own placement becomes ready.
 */
#include "services/RewardedAdsMenuButton.h"

#include "menu/FortuneWheelManager.h"
#include "platform/loop/Runtime.h"

namespace brinewick {

void RewardedAdsMenuButton::Started() {
  isReady = false;
  GetRuntime().GetServices().Ads().AddListener(*this, *this);
}

void RewardedAdsMenuButton::OnAdsReady(const std::string& placementId) {
  if (placementId == myPlacementId) isReady = true;
}

void RewardedAdsMenuButton::OnAdsFinished(const std::string& placementId, engine::ShowResult result) {
  (void)placementId;
  // The scene name is checked because finish callbacks are not filtered by placement: a video
  // ending in another scene must not spin the wheel.
  if (result == engine::ShowResult::FINISHED && GetRuntime().ActiveSceneName() == MENU_SCENE) {
    FortuneWheelManager::SpinAfterVideo(*this);
  }
}

void RewardedAdsMenuButton::OnAdsError(const std::string& message) { (void)message; }
void RewardedAdsMenuButton::OnAdsStarted(const std::string& placementId) { (void)placementId; }

}  // namespace brinewick
