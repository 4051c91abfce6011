#pragma once

#include "platform/scene/Component.h"
#include "services/IAdsButton.h"

namespace brinewick {

// The wheel's video button: a video watched to the end spins the wheel.
class SpinWheelAction : public engine::Component, public IAdsButton {
 public:
  void StartAds();
  void RewardAction() override;
};

}  // namespace brinewick
