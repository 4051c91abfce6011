/*
 * Holds timers in a list and fires those that are due when Run is called with the current game
 * time. Cancelling during Run only marks a timer dead, which keeps the indexes valid; Run erases
 * the dead ones at the end.
 */
#include "platform/loop/TimerSystem.h"

#include <algorithm>

namespace engine {

void TimerSystem::Add(const Component* owner, double firstTime, float period, bool repeating,
                      std::function<void()> action) {
  timers_.push_back({owner, firstTime, period, repeating, true, std::move(action)});
}

void TimerSystem::CancelOwner(const Component* owner) {
  for (Timer& timer : timers_) {
    if (timer.owner == owner) timer.alive = false;
  }
  if (!running_) std::erase_if(timers_, [](const Timer& timer) { return !timer.alive; });
}

std::size_t TimerSystem::Count() const {
  return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.alive; }));
}

void TimerSystem::Run(double now) {
  running_ = true;
  // Timers added by an action wait for the next frame; the vector may grow, so index and copy out.
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // With next at 1.0, a period of 0.5 and now at 2.1, this fires for 1.0, 1.5 and 2.0 and leaves
    // next at 2.5. An action that cancels its own owner ends the loop.
    while (timers_[i].alive && now >= timers_[i].next) {
      // A repeating timer without a positive period fires once, as its next time would never pass
      // now.
      if (timers_[i].repeating && timers_[i].period > 0) {
        timers_[i].next += timers_[i].period;
      } else {
        timers_[i].alive = false;
      }
      std::function<void()> action = timers_[i].action;
      action();
    }
  }
  running_ = false;
  std::erase_if(timers_, [](const Timer& timer) { return !timer.alive; });
}

}  // namespace engine
