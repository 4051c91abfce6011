/*
 * Answers a catch with the reward display, the power-up's activation and the object's removal from
 * play.
 */
#include "tutorial/BehTutorial.h"

#include "match/Powerup.h"
#include "match/PowerupController.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/MatrixManagerTutorial.h"

namespace brinewick {

void BehTutorial::ActivatePowerup() {
  if (auto* script = GetRuntime().FindComponentInScene<MatrixManagerTutorial>()) script->CreateScore();
  if (controller && powerup) controller->ActivatePowerup(*powerup);
  // Runs even when nothing above was found.
  Object().SetActive(false);
}

}  // namespace brinewick
