/*
 * Advances the tutorial script by one step when boat "One" ends a jump.
 */
#include "tutorial/AnimationTutorial.h"

#include "match/AnimationManager.h"
#include "platform/loop/Runtime.h"
#include "tutorial/MatrixManagerTutorial.h"

namespace brinewick {

void AnimationTutorial::Created() {
  // Captures a handle, not `this`, so a call after this component is gone does nothing.
  FindComponent<AnimationManager>()->scriptedJumps = [self = engine::HandleOf(*this)](std::string_view boat) {
    if (self) self->JumpEnded(boat);
  };
}

void AnimationTutorial::JumpEnded(std::string_view boat) {
  if (boat != "One") return;
  if (auto* script = GetRuntime().FindComponentInScene<MatrixManagerTutorial>()) script->AddContatore();
}

}  // namespace brinewick
