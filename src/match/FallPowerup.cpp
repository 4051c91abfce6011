/*
 * Waits as long as the pirates' slide does and then tweens a power-up towards its target; a freeze
 * cancels the tween, and the first update after it starts the whole wait again.
 */
#include "match/FallPowerup.h"

#include "match/Fall.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {

void FallPowerup::Enabled() {
  shift = false;
  isAnimating = false;
  timer = Fall::SlideDelay();
  FaiPartire();
}

void FallPowerup::FaiPartire() {
  // Dropping the old wait and the old move first keeps at most one of each, whether Enabled or
  // Update calls.
  StopRoutines();
  StopMove();
  StartRoutine(WaitAndMove());
}

engine::Routine FallPowerup::WaitAndMove() {
  co_await engine::WaitSeconds(timer);
  if (MatrixManager::isDeathAnimation) co_return;
  move_ = engine::Tweener::Move(Object(), target->GetTransform().Position(), LevelManager::link->clockTime);
  shift = true;
}

void FallPowerup::StopMove() {
  if (move_ != 0) GetRuntime().Tweens().Cancel(move_);
  move_ = 0;
}

void FallPowerup::Update(float) {
  timer = Fall::SlideDelay();
  if (MatrixManager::isDeathAnimation) {
    // Like the pirates' slide, the move holds still while the match is frozen.
    isAnimating = true;
    StopMove();
  } else if (isAnimating) {
    isAnimating = false;
    FaiPartire();
  }
}

}  // namespace brinewick
