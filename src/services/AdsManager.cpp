/*
 * Keeps one surviving component between the game and the advertising SDK. A request stores the
 * requester's handle and then shows the video, and the SDK's finish callback later rewards through
 * that handle. Readiness is polled on each update, since the ready callback does nothing here.
 */
#include "services/AdsManager.h"

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"

namespace brinewick {

engine::Advertising& AdsManager::Ads() const { return GetRuntime().GetServices().Ads(); }

void AdsManager::Started() {
  if (instance) {
    GetRuntime().Destroy(Object());
  } else {
    instance = this;
    isReady = false;
    Ads().AddListener(*this, *this);
    GetRuntime().KeepAcrossLoads(Object());
  }
  Ads().Initialize(gameId, true);
}

void AdsManager::Destroyed() {
  // A duplicate being destroyed must not clear the pointer to the survivor, hence the identity
  // check.
  if (instance == this) instance = nullptr;
}

void AdsManager::Update(float seconds) {
  (void)seconds;
  if (Ads().IsReady(RewardVideo)) {
    isReady = true;
    engine::Log::Info("ADS Ready");
  }
}

void AdsManager::StartRewardAds(engine::Handle<IAdsButton> rwAction) {
  rwButton = std::move(rwAction);
  Ads().Show(RewardVideo);
}

void AdsManager::OnAdsFinished(const std::string& placementId, engine::ShowResult result) {
  (void)placementId;
  // Any other result, or a handle whose requester has gone, pays nothing.
  if (result == engine::ShowResult::FINISHED && rwButton) rwButton->RewardAction();
}

void AdsManager::OnAdsReady(const std::string& placementId) { (void)placementId; }
void AdsManager::OnAdsError(const std::string& message) { (void)message; }
void AdsManager::OnAdsStarted(const std::string& placementId) { (void)placementId; }

}  // namespace brinewick
