#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Keeps a frame loop to the display's rate when the swap does not wait for it (no vsync, a virtual
// display): after each frame it sleeps until that frame's slot has passed. A loop that the swap already
// paces finds its slot over and does not sleep; one that falls behind by more than a frame starts its
// slots again from now instead of racing to catch up.
class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double DEFAULT_HZ = 60;

  // Refresh rates of 0 or below (a display that does not say) mean DEFAULT_HZ. The clock and the sleep
  // are the real ones unless a test gives its own.
  explicit FrameLimiter(double refreshHz, std::function<Clock::time_point()> now = Clock::now,
                        std::function<void(Clock::time_point)> sleepUntil = nullptr);

  // Called once a frame has been presented; returns when the next may start.
  void Wait();
  Clock::duration Period() const { return period_; }

 private:
  Clock::duration period_;
  std::function<Clock::time_point()> now_;
  std::function<void(Clock::time_point)> sleepUntil_;
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace engine
