#pragma once

namespace brinewick {

// Whoever asked for a rewarded video: rewarded once for each video watched to the end. Implementers are
// components, handed to AdsManager as a handle so a requester that is gone is never called.
class IAdsButton {
 public:
  virtual ~IAdsButton() = default;
  virtual void RewardAction() = 0;
};

}  // namespace brinewick
