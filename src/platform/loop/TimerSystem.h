#pragma once

#include <functional>
#include <vector>

namespace engine {

class Component;

// Repeating and one-shot timers on game time. A timer whose time has come fires in the timer phase of
// the frame; a long frame fires it once for each period that elapsed.
class TimerSystem {
 public:
  void Add(const Component* owner, double firstTime, float period, bool repeating, std::function<void()> action);
  void CancelOwner(const Component* owner);
  void Run(double now);
  std::size_t Count() const;

 private:
  struct Timer {
    const Component* owner;
    double next;
    float period;
    bool repeating;
    bool alive;
    std::function<void()> action;
  };
  std::vector<Timer> timers_;
  bool running_ = false;
};

}  // namespace engine
