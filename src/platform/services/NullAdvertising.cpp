/*
 * Queues the placement of each Show and reports it to the listeners as FAILED from Poll, so a
 * caller never hears the result inside its own Show call.
 */
#include "platform/services/NullAdvertising.h"

namespace engine {

void NullAdvertising::Initialize(const std::string& gameId, bool testMode) {
  (void)gameId;
  (void)testMode;
}

void NullAdvertising::AddListener(HookOwner owner, AdvertisingListener& listener) {
  listeners_.Add(std::move(owner), listener);
}

void NullAdvertising::RemoveListener(const void* owner) { listeners_.Remove(owner); }

bool NullAdvertising::IsReady(const std::string& placementId) const {
  (void)placementId;
  return false;
}

void NullAdvertising::Show(const std::string& placementId) { failing_.push_back(placementId); }

void NullAdvertising::Poll() {
  std::vector<std::string> failing;
  // A listener may call Show again on hearing the failure; that placement lands in the emptied
  // failing_ and fails on the next poll.
  failing.swap(failing_);
  for (const std::string& placement : failing) {
    listeners_.Deliver([&](AdvertisingListener& listener) { listener.OnAdsFinished(placement, ShowResult::FAILED); });
  }
}

}  // namespace engine
