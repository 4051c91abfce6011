#pragma once

#include <string>

#include "config/GameConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/services/Advertising.h"
#include "platform/ui/Button.h"

namespace brinewick {

// A match button that shows a rewarded video by itself and revives the match (its rules' ReviveLife) when
// any rewarded video is watched to the end. Needs an engine::Button on its object.
class RewardedAdsButton : public engine::Component, public engine::AdvertisingListener {
 public:
  std::string gameId;
  engine::Handle<engine::Button> myButton;
  std::string myPlacementId = "rewardedVideo";

  void UseIdentifiers(const GameConfig& config) { gameId = config.advertisingGameId; }

  void OnAdsReady(const std::string& placementId) override;
  void OnAdsError(const std::string& message) override;
  void OnAdsStarted(const std::string& placementId) override;
  void OnAdsFinished(const std::string& placementId, engine::ShowResult result) override;

 protected:
  void Started() override;

 private:
  engine::Advertising& Ads() const;
};

}  // namespace brinewick
