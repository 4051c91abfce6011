#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/Advertising.h"

namespace brinewick {

// A listener placed in the menu: any rewarded video watched to the end while the menu is the active
// scene spins the fortune wheel.
class RewardedAdsMenuButton : public engine::Component, public engine::AdvertisingListener {
 public:
  static constexpr const char* MENU_SCENE = "Menu";

  std::string myPlacementId = "rewardedVideo";
  bool isReady = false;

  bool IsReady() const { return isReady; }
  void OnAdsReady(const std::string& placementId) override;
  void OnAdsError(const std::string& message) override;
  void OnAdsStarted(const std::string& placementId) override;
  void OnAdsFinished(const std::string& placementId, engine::ShowResult result) override;

 protected:
  void Started() override;
};

}  // namespace brinewick
