/*
 * Sorts the queued events into this frame's taps and key presses, handing each tap on as its turn
 * comes.
 */
#include "platform/loop/Input.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace engine {

void Input::AddTapListener(Component& owner, TapListener listener) {
  // The list calls a listener only while its owner exists, so the reference stays good.
  listeners_.Add(owner, [&owner, listener = std::move(listener)](Vector3 screenPoint) {
    if (owner.IsLive()) listener(screenPoint);
  });
}

bool Input::KeyPressed(Key key) const {
  return std::find(frameKeys_.begin(), frameKeys_.end(), key) != frameKeys_.end();
}

void Input::Dispatch() {
  frameTaps_.clear();
  frameKeys_.clear();
  // An event queued by a listener lands in the other vector: this loop stays valid and the event
  // waits for the next Dispatch.
  dispatching_.swap(queued_);
  for (const Event& event : dispatching_) {
    if (event.kind == Event::KEY) {
      frameKeys_.push_back(event.key);
      continue;
    }
    if (interceptors_.RunUntilTaken(event.point)) continue;
    // Recorded before the listeners run, so one that reads Taps() finds this tap there.
    frameTaps_.push_back(event.point);
    listeners_.RunAll(event.point);
  }
  dispatching_.clear();
}

}  // namespace engine
