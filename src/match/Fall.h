#pragma once

#include "platform/scene/Component.h"

namespace brinewick {

// The slide of a pirate figure shortly before the next tick replaces it one row lower.
class Fall : public engine::Component {
 public:
  float timer = 0;
  bool shift = false;
  float Ypos = 0;

  void FaiPartire();

  // When a falling object starts to slide: 6/7 of the level's base tick interval, which the hourglass
  // does not change.
  static float SlideDelay();

 protected:
  void Created() override;
  void Update(float seconds) override;

 private:
  engine::Routine WaitAndSlide();
};

}  // namespace brinewick
