/*
 * Paces a loop against a running deadline, next_, which moves on by one period per call.
 */
#include "platform/backend/native/FrameLimiter.h"

#include <thread>

namespace engine {

FrameLimiter::FrameLimiter(double refreshHz, std::function<Clock::time_point()> now,
                           std::function<void(Clock::time_point)> sleepUntil)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : DEFAULT_HZ)))),
      now_(std::move(now)),
      sleepUntil_(sleepUntil ? std::move(sleepUntil) : [](Clock::time_point at) { std::this_thread::sleep_until(at); }) {}

void FrameLimiter::Wait() {
  const Clock::time_point now = now_();
  // With next_ at 100 ms and a 20 ms period, arriving at 90 sleeps until 100, arriving at 115 goes
  // straight on, and both set 120. Arriving at 125 restarts the slots, giving 145.
  if (!started_ || now > next_ + period_) {
    started_ = true;
    next_ = now;  // the first frame, or one that fell behind: slots from now
  } else if (now < next_) {
    sleepUntil_(next_);
  }
  next_ += period_;
}

}  // namespace engine
