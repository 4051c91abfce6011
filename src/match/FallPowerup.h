#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Tweener.h"

namespace engine {
class SceneObject;
}

namespace brinewick {

// The move of a power-up object towards its template's target before the next tick.
class FallPowerup : public engine::Component {
 public:
  engine::SceneObject* target = nullptr;  // a marker in the template
  float timer = 0;
  bool shift = false;
  bool isAnimating = false;

  void FaiPartire();

 protected:
  void Enabled() override;
  void Update(float seconds) override;

 private:
  engine::Routine WaitAndMove();
  void StopMove();
  engine::Tweener::Id move_ = 0;  // the running move, 0 when none
};

}  // namespace brinewick
