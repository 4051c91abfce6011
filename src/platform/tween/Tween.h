#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenValue.h"

namespace engine {

// Everything that describes one tween, handed to TweenSystem::Add.
//
// Timing: nothing happens during `delay`; then the start value is taken (from `getStart` if set, else
// `start`) and the value moves to `end` over `duration` along `ease`; the frame in which the delay runs
// out already moves by the rest of that frame. The setter receives the current value on every frame the
// tween moves, and exactly the final value on its last frame, however far that frame overshoots. A
// duration of 0 (or less) jumps straight to `end` on its first frame after the delay, ping-pong or not.
//
// Ping-pong: `pingPongLoops` counts round trips. One loop is there and back: start -> end (one leg of
// `duration`) and end -> start (another), the way back playing the curve in reverse. With N loops the
// tween runs 2 * N legs, lands exactly on the start value and completes. 0 means no ping-pong (one leg,
// ending on `end`); FOREVER (any negative count) ping-pongs until cancelled and never completes.
// A frame longer than a leg carries on into the next legs.
//
// Every member has an initializer, so `Add({.owner = this, .duration = 0.3f, ...})` names only what it needs.
struct Tween {
  static constexpr int FOREVER = -1;

  // Key for TweenSystem::CancelOwner / IsTweening, usually the object being animated; nullptr: none.
  const void* owner = nullptr;
  // Optional: once this expires (its object was destroyed) the tween ends without any further call.
  std::weak_ptr<const void> life{};

  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::LINEAR;

  // Read once, when the tween begins after its delay, so a later move starts from where things are then.
  std::function<TweenValue()> getStart{};
  // The start value when there is no getStart.
  TweenValue start{};
  // The target; its number of components is the number the tween drives.
  TweenValue end{};

  std::function<void(const TweenValue&)> set{};
  // Called after `set` on every frame the tween moves, with the same value.
  std::function<void(const TweenValue&)> onStep{};
  // Called once, after the last value has been set; never for cancelled or expired tweens.
  std::function<void()> onComplete{};

  int pingPongLoops = 0;
};

}  // namespace engine
