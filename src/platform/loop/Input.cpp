/*
 * Collects queued input and, once a frame, hands it out as that frame's key list, untaken taps and
 * listener calls.
 */
#include "platform/loop/Input.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace engine {

void Input::AddTapListener(Handle<Component> owner, TapListener listener) {
  listeners_.push_back({std::move(owner), std::move(listener)});
}

bool Input::KeyPressed(Key key) const {
  return std::find(frameKeys_.begin(), frameKeys_.end(), key) != frameKeys_.end();
}

void Input::Dispatch() {
  frameTaps_.clear();
  frameKeys_.clear();
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
  // dispatching_ is empty here, so events queued by a listener land in queued_ and wait for the
  // next Dispatch.
  dispatching_.swap(queued_);
  for (const Event& event : dispatching_) {
    if (event.kind == Event::KEY) {
      frameKeys_.push_back(event.key);
      continue;
    }
    if (interceptors_.RunUntilTaken(event.point)) continue;
    frameTaps_.push_back(event.point);
    // Index loop: a listener may add listeners.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
      if (listeners_[i].owner && listeners_[i].owner->IsLive()) {
        // Called through a copy, because a listener that adds another may reallocate listeners_.
        TapListener call = listeners_[i].call;
        call(event.point);
      }
    }
  }
  dispatching_.clear();
}

}  // namespace engine
