#pragma once

#include <string>
#include <vector>

#include "platform/services/Advertising.h"
#include "platform/services/AdvertisingListeners.h"

namespace engine {

// Advertising where there is none: no placement is ever ready, and a video asked for anyway fails on
// the next poll.
class NullAdvertising : public Advertising {
 public:
  void Attach(Runtime& runtime) override { (void)runtime; }
  void Initialize(const std::string& gameId, bool testMode) override;
  void AddListener(HookOwner owner, AdvertisingListener& listener) override;
  void RemoveListener(const void* owner) override;
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId) override;
  void Poll() override;

 private:
  AdvertisingListeners listeners_;
  std::vector<std::string> failing_;
};

}  // namespace engine
