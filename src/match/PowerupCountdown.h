#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Image;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brinewick {

// The hourglass clock of the HUD: a radial bar that fills as the slow-down runs out, and its seconds.
class PowerupCountdown : public engine::Component {
 public:
  static inline float timer = 0;          // hourglass time granted since the clock last emptied
  static inline float timeRemaining = 0;  // hourglass time left

  engine::SceneObject* clockObject = nullptr;
  engine::Handle<engine::Image> clockLoadingBar;
  engine::Handle<engine::TextLabel> countdownNumber;

  void StartClockCountdown(float time);

 protected:
  void Created() override;
  void Update(float seconds) override;
};

}  // namespace brinewick
