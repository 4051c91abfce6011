#pragma once

#include "platform/scene/Component.h"

namespace engine {

class FadeGroup;

// Keeps the buttons under its object from taking taps for a moment each time the object is shown, so a
// tap meant for what was there before (a fast double tap, a finger still busy with the game) does not
// press a button that has just appeared under it. The moment runs on game time. Uses the object's
// FadeGroup, adding one if there is none. Each time the object is hidden its canvas holds taps for a
// moment (Canvas::CLOSING_SECONDS), so that a fast second tap on a panel just closed presses nothing.
class TapGuard : public Component {
 public:
  static constexpr float DEFAULT_SECONDS = 0.5f;

  explicit TapGuard(float seconds = DEFAULT_SECONDS) : seconds_(seconds) {}

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;

 private:
  float seconds_;
  FadeGroup* group_ = nullptr;
};

}  // namespace engine
