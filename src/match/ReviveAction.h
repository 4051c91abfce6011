#pragma once

#include "platform/scene/Component.h"
#include "services/IAdsButton.h"

namespace brinewick {

// The revive offer's video button: a finished video refills the lives.
class ReviveAction : public engine::Component, public IAdsButton {
 public:
  void StartAds();
  void RewardAction() override;
};

}  // namespace brinewick
