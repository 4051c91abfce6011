/*
 * Drives the limiter with a clock that moves only when a test moves it, so the pacing is checked
 * exactly and without real waiting. A frame notes its start, adds its work to the clock and calls
 * the limiter, whose sleep sets the clock to the wake time.
 */
#include "platform/backend/native/FrameLimiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::FrameLimiter;
using Clock = FrameLimiter::Clock;
using std::chrono::milliseconds;

// A loop on a made-up clock: each frame takes its own time to make and present, then waits.
struct FakeLoop {
  Clock::time_point now{};
  std::vector<Clock::time_point> frameStarts;
  // The callbacks capture this object, so it must not be copied or moved. The clock is declared
  // before the limiter and so is ready when the limiter is built.
  FrameLimiter limiter{60, [this] { return now; }, [this](Clock::time_point at) {
                         EXPECT_GT(at, now) << "a sleep into the past";
                         now = at;
                       }};

  void Frame(Clock::duration work) {
    frameStarts.push_back(now);
    now += work;
    limiter.Wait();
  }
  // Needs a frame of at least 1, as it looks at the one before.
  Clock::duration Gap(std::size_t frame) const { return frameStarts[frame] - frameStarts[frame - 1]; }
};

TEST(FrameLimiter, AnUnpacedLoopStartsAFrameEachPeriod) {
  FakeLoop loop;
  for (int i = 0; i < 5; ++i) loop.Frame(milliseconds(2));
  // The first gap is left out. Later ones equal one period, so the 2 ms of work counts within it.
  for (std::size_t i = 2; i < loop.frameStarts.size(); ++i) EXPECT_EQ(loop.Gap(i), loop.limiter.Period()) << i;
}

TEST(FrameLimiter, DoesNotSleepWhenTheSwapAlreadyTakesTheFrame) {
  FakeLoop loop;
  loop.Frame(milliseconds(2));
  int sleeps = 0;
  FrameLimiter paced{60, [&loop] { return loop.now; }, [&sleeps](Clock::time_point) { ++sleeps; }};
  for (int i = 0; i < 5; ++i) {
    loop.now += paced.Period();  // the swap waited for the display
    paced.Wait();
  }
  EXPECT_EQ(sleeps, 0);
}

TEST(FrameLimiter, AfterALongFrameStartsAgainFromNowInsteadOfRacing) {
  FakeLoop loop;
  loop.Frame(milliseconds(2));
  loop.Frame(milliseconds(2));
  loop.Frame(milliseconds(200));  // a hitch of many periods
  loop.Frame(milliseconds(2));
  loop.Frame(milliseconds(2));
  EXPECT_EQ(loop.Gap(3), milliseconds(200));
  // The 200 ms are not made up with a burst of short frames; normal pacing resumes at once.
  EXPECT_EQ(loop.Gap(4), loop.limiter.Period());
}

TEST(FrameLimiter, TakesTheDisplaysRateOrSixtyWhenItDoesNotSay) {
  struct Case {
    double hz;
    double expectedMs;
  };
  for (const Case& c : {Case{60, 1000.0 / 60}, Case{144, 1000.0 / 144}, Case{0, 1000.0 / 60}, Case{-1, 1000.0 / 60}}) {
    SCOPED_TRACE(c.hz);
    const std::chrono::duration<double, std::milli> period = FrameLimiter(c.hz).Period();
    EXPECT_NEAR(period.count(), c.expectedMs, 1e-6);
  }
}

}  // namespace
