#pragma once

#include <string>

#include "config/GameConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/services/Advertising.h"
#include "services/IAdsButton.h"

namespace brinewick {

// The game's front end to rewarded videos, one for the whole run: starts the advertising SDK, tracks
// whether a rewarded video has become ready, shows one on request and rewards the requester that asked
// last when a video is watched to the end.
class AdsManager : public engine::Component, public engine::AdvertisingListener {
 public:
  static inline AdsManager* instance = nullptr;
  static constexpr const char* RewardVideo = "rewardedVideo";

  std::string gameId;
  // The requester of the last video asked for; not cleared after a reward.
  engine::Handle<IAdsButton> rwButton;
  // Set the first time the SDK reports the placement ready; never cleared during the run.
  bool isReady = false;

  void UseIdentifiers(const GameConfig& config) { gameId = config.advertisingGameId; }

  // Remembers the requester and shows the rewarded placement.
  void StartRewardAds(engine::Handle<IAdsButton> rwAction);

  void OnAdsReady(const std::string& placementId) override;
  void OnAdsError(const std::string& message) override;
  void OnAdsStarted(const std::string& placementId) override;
  void OnAdsFinished(const std::string& placementId, engine::ShowResult result) override;

 protected:
  void Started() override;
  void Update(float seconds) override;
  void Destroyed() override;

 private:
  engine::Advertising& Ads() const;
};

}  // namespace brinewick
