#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace engine {

Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GetRuntime().SetComponentEnabled(*this, enabled);
}

bool Component::IsLive() const { return live_ && !destroyed_; }

void Component::RepeatEvery(float delay, float period, std::function<void()> action) {
  Runtime& runtime = GetRuntime();
  runtime.Timers().Add(this, runtime.Time().time + delay, period, true, std::move(action));
}

void Component::After(float delay, std::function<void()> action) {
  Runtime& runtime = GetRuntime();
  runtime.Timers().Add(this, runtime.Time().time + delay, 0, false, std::move(action));
}

void Component::CancelTimers() { GetRuntime().Timers().CancelOwner(this); }

RoutineId Component::StartRoutine(Routine routine) {
  if (!object_->ActiveInTree() || destroyed_) {
    Log::Error("Routine couldn't be started because the object \"" + object_->Name() + "\" is inactive");
    return 0;
  }
  return GetRuntime().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetRuntime().Routines().Stop(id); }

void Component::StopRoutines() { GetRuntime().Routines().StopOwner(this); }

}  // namespace engine
