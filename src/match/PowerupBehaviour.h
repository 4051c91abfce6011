#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

class PowerupController;
struct Powerup;

// On each power-up object: its record and the controller that made it. A tutorial power-up can derive
// from it and catch without the match's effects; the controller binds itself to either kind.
class PowerupBehaviour : public engine::Component {
 public:
  engine::Handle<PowerupController> controller;
  engine::Handle<Powerup> powerup;  // owned by the controller's scene list

  void SetPowerup(engine::Handle<Powerup> record);
  // The object reached the bottom row in a boat's lane.
  virtual void ActivatePowerup();

 protected:
  // Stops this object's own tweens, and nobody else's.
  void Disabled() override;
};

}  // namespace brinewick
