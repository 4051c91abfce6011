#pragma once

#include "match/PowerupBehaviour.h"

namespace brinewick {

// The tutorial diamond's power-up component: a catch shows the script's reward display and hands the
// record to the controller, with no statistic, sound or effect by name.
class BehTutorial : public PowerupBehaviour {
 public:
  void ActivatePowerup() override;
};

}  // namespace brinewick
