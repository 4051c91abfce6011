#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Component;
class Routine;
class SceneObject;

using RoutineId = std::uint64_t;

// The timed work that belongs to the tree's components and objects, kept by the loop that runs the
// tree: the tree ends an owner's work when the owner goes, and components start theirs through it.
class SceneScheduler {
 public:
  virtual ~SceneScheduler() = default;

  // A timer first due `delay` seconds of game time from now; repeating ones then every `period`.
  virtual void AddTimer(const Component& owner, float delay, float period, bool repeating,
                        std::function<void()> action) = 0;
  virtual void CancelTimers(const Component& owner) = 0;
  virtual RoutineId StartRoutine(const Component& owner, Routine&& routine) = 0;
  virtual void StopRoutine(RoutineId id) = 0;
  virtual void StopRoutines(const Component& owner) = 0;
  virtual void CancelTweens(const SceneObject& owner) = 0;
};

}  // namespace engine
