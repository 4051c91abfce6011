/*
 * Ties a button's click to a rewarded video and the video's end to a revive. Started needs the
 * Button already on the object and throws std::logic_error without it.
 */
#include "services/RewardedAdsButton.h"

#include <stdexcept>

#include "match/LevelManager.h"
#include "platform/loop/Runtime.h"

namespace brinewick {

engine::Advertising& RewardedAdsButton::Ads() const { return GetRuntime().GetServices().Ads(); }

void RewardedAdsButton::Started() {
  engine::Button* button = FindComponent<engine::Button>();
  if (!button) throw std::logic_error("RewardedAdsButton on \"" + Object().Name() + "\" needs a Button on its object");
  myButton = engine::HandleOf(*button);
  // Takes the current readiness; OnAdsReady enables the button if the video becomes ready later.
  button->SetInteractable(Ads().IsReady(myPlacementId));
  button->AddClickHandler(*this, [this] { Ads().Show(myPlacementId); });
  // Listening starts before Initialize, so events raised during initialisation are not missed.
  Ads().AddListener(*this, *this);
  Ads().Initialize(gameId, true);
}

void RewardedAdsButton::OnAdsReady(const std::string& placementId) {
  if (placementId == myPlacementId && myButton) myButton->SetInteractable(true);
}

void RewardedAdsButton::OnAdsFinished(const std::string& placementId, engine::ShowResult result) {
  (void)placementId;
  // A video that ends with another result, or while no LevelManager is linked, revives nothing.
  if (result == engine::ShowResult::FINISHED && LevelManager::link) LevelManager::link->ReviveLife();
}

void RewardedAdsButton::OnAdsError(const std::string& message) { (void)message; }
void RewardedAdsButton::OnAdsStarted(const std::string& placementId) { (void)placementId; }

}  // namespace brinewick
