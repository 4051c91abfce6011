#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneScheduler.h"

namespace engine {

class SceneObject;
class Runtime;

// Behaviour attached to a scene object. Its scene tree calls, in order: Created (once, when first active),
// Enabled (each time it becomes active), Started (once, before its first frame), Update (each frame),
// Disabled, Destroyed. Timers and routines started here end with the component.
class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  Runtime& GetRuntime() const;
  template <class T>
  T* FindComponent() const;
  // Whether this component is a T (a T itself or derived from one).
  template <class T>
  bool Is() const {
    return type_->Matches(ComponentType::SearchId<T>(), *this);
  }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsLive() const;
  // Torn down: Destroyed has run, though the component may be held until its destroy pass ends.
  bool IsDestroyed() const { return destroyed_; }
  bool IsStarted() const { return started_; }

  // Repeating timer: first after `delay` seconds of game time, then every `period` seconds.
  void RepeatEvery(float delay, float period, std::function<void()> action);
  // One-shot timer.
  void After(float delay, std::function<void()> action);
  // Cancels every timer of this component.
  void CancelTimers();

  // Runs the routine's first part at once; it then resumes on later frames. Refused (and logged) when
  // the object is inactive. Returns 0 when the routine finished or was refused.
  RoutineId StartRoutine(Routine&& routine);
  void StopRoutine(RoutineId id);
  void StopRoutines();

 protected:
  virtual void Created() {}
  virtual void Enabled() {}
  virtual void Started() {}
  // The default has nothing to do each frame, and says so: the tree then stops calling it. An override
  // never calls it.
  virtual void Update(float seconds) {
    (void)seconds;
    updatesNothing_ = true;
  }
  virtual void Disabled() {}
  virtual void Destroyed() {}
  // The application went to the background (true) or came back (false).
  virtual void ApplicationPaused(bool paused) { (void)paused; }
  virtual void ApplicationQuitting() {}

 private:
  friend class ComponentRegistry;
  friend class ComponentType;
  friend class SceneObject;
  friend class SceneTree;

  static constexpr std::size_t NOT_REGISTERED = static_cast<std::size_t>(-1);

  SceneScheduler& Scheduler() const;

  SceneObject* object_ = nullptr;
  ComponentType* type_ = nullptr;
  // Its place among its object's components: later attachments have larger keys.
  std::uint64_t orderKey_ = 0;
  std::size_t registryIndex_ = NOT_REGISTERED;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // between an Enabled and its Disabled call
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool destroyPending_ = false;
  bool updatesNothing_ = false;
};

}  // namespace engine
