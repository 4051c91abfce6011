#pragma once

#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace brinewick {

// The not-enough-coins panel of a buy or confirmation panel: it waits off screen, shrunk and hidden;
// when shown it drops in for 0.4 s, stays for 2 s and leaves in 0.2 s before it hides again.
class NotEnoughCoinsWarning : public engine::Component {
 public:
  static constexpr float OFF_SCREEN = 3000;
  static constexpr float SHRINK = 20;
  static constexpr float DROP_SECONDS = 0.4f;
  static constexpr float STAY_SECONDS = 2;
  static constexpr float LEAVE_SECONDS = 0.2f;

  engine::SceneObject* notEnoughMoneyPanel = nullptr;
  float Y0_notEnoughMoneyPanel = 0;  // the panel's resting vertical world position

  void ActiveNotEnoughMoneyPanel();
  void DeactiveNotEnoughMoneyPanel();
  void HideNotEnoughMoneyPanel();

 protected:
  // Takes the panel's resting place and sends it off screen at once.
  void Started() override;
  // What else showing the warning closes.
  virtual void WarningShown() {}
};

}  // namespace brinewick
