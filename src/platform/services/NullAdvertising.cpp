#include "platform/services/NullAdvertising.h"

#include <algorithm>

namespace engine {

void NullAdvertising::Initialize(const std::string& gameId, bool testMode) {
  (void)gameId;
  (void)testMode;
}

void NullAdvertising::AddListener(std::weak_ptr<AdvertisingListener> listener) {
  listeners_.push_back(std::move(listener));
}

void NullAdvertising::RemoveListener(const AdvertisingListener* listener) {
  std::erase_if(listeners_, [&](const auto& held) { return held.expired() || held.lock().get() == listener; });
}

bool NullAdvertising::IsReady(const std::string& placementId) const {
  (void)placementId;
  return false;
}

void NullAdvertising::Show(const std::string& placementId) { failing_.push_back(placementId); }

void NullAdvertising::Poll() {
  std::vector<std::string> failing;
  failing.swap(failing_);
  for (const std::string& placement : failing) {
    const auto listeners = listeners_;  // a listener may remove itself while it hears the result
    for (const auto& held : listeners) {
      if (auto listener = held.lock()) listener->OnAdsFinished(placement, ShowResult::FAILED);
    }
  }
}

}  // namespace engine
