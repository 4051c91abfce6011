#pragma once

#include <functional>
#include <vector>

#include "platform/scene/HookList.h"
#include "platform/scene/Vector3.h"

namespace engine {

enum class Key { LEFT, RIGHT, RETURN, KEYPAD_ENTER, ESCAPE, SPACE };

// Taps and key presses queued by the backend and delivered at the start of the next frame.
// A tap first goes to the interceptors (the UI's buttons), in order; when none takes it, to the tap listeners.
class Input {
 public:
  using TapListener = std::function<void(Vector3 screenPoint)>;

  void QueueTap(float x, float y) { queued_.push_back({Event::TAP, {x, y, 0}, Key::SPACE}); }
  void QueueKey(Key key) { queued_.push_back({Event::KEY, {}, key}); }

  // Hooks that may take a tap (answering true) before the listeners hear it.
  HookList<bool(Vector3 screenPoint)>& TapInterceptors() { return interceptors_; }
  // The listener is called while its owner lives, and only while the owner is active and enabled.
  void AddTapListener(Component& owner, TapListener listener);

  // This frame's key presses and the taps no button took.
  bool KeyPressed(Key key) const;
  const std::vector<Vector3>& Taps() const { return frameTaps_; }

  // Called by the runtime at the start of a frame.
  void Dispatch();
  // Forgets what was queued (a frame in which nothing may be tapped).
  void Drop() { queued_.clear(); }

 private:
  struct Event {
    enum Kind { TAP, KEY } kind;
    Vector3 point;
    Key key;
  };
  std::vector<Event> queued_;
  std::vector<Event> dispatching_;
  std::vector<Vector3> frameTaps_;
  std::vector<Key> frameKeys_;
  HookList<void(Vector3 screenPoint)> listeners_;
  HookList<bool(Vector3 screenPoint)> interceptors_;
};

}  // namespace engine
