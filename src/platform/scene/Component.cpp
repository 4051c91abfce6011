/*
 * Forwards a component's requests to the tree and scheduler reached through its object. The
 * component passes itself along as owner, which lets timers and routines be cancelled by
 * component. object_ must be set before these calls, as it is followed unchecked.
 */
#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneTree.h"

namespace engine {

Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }

SceneScheduler& Component::Scheduler() const { return object_->Tree().Scheduler(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the tree is told, so IsEnabled already gives the new value during that call.
  enabled_ = enabled;
  object_->Tree().SetComponentEnabled(*this, enabled);
}

bool Component::IsLive() const { return live_ && !destroyed_; }

void Component::RepeatEvery(float delay, float period, std::function<void()> action) {
  Scheduler().AddTimer(*this, delay, period, true, std::move(action));
}

void Component::After(float delay, std::function<void()> action) {
  // No repeat, so the period of 0 is only a filler.
  Scheduler().AddTimer(*this, delay, 0, false, std::move(action));
}

void Component::CancelTimers() { Scheduler().CancelTimers(*this); }

RoutineId Component::StartRoutine(Routine&& routine) {
  if (!object_->ActiveInTree() || destroyed_) {
    Log::Error("Routine couldn't be started because the object \"" + object_->Name() + "\" is inactive");
    return 0;
  }
  return Scheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Scheduler().StopRoutine(id); }

void Component::StopRoutines() { Scheduler().StopRoutines(*this); }

}  // namespace engine
