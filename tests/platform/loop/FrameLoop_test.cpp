/*
 * Drives a headless runtime by hand, one Step per frame, to check timers, the frame clock,
 * coroutine routines, tap and key input, and HTTP requests awaited by a routine; the random source
 * is tested alone. Most tests share a fixture whose probe component owns the timers, routines and
 * listeners under test, while callbacks append to a vector that is compared afterwards. Game time
 * moves only by the deltas passed to Step, so the expected times can be worked out on paper.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"

using namespace engine;

namespace {

class Probe : public Component {};

struct Fixture : ::testing::Test {
  std::vector<double> fired;  // declared before the runtime, which may still call into it at teardown
  HeadlessRuntime runtime;
  // Built from the runtime, so it must stay declared after it. The runtime owns the component:
  // once a test destroys the object and steps, this reference must not be used.
  Probe& probe = runtime.CreateObject("probe").AddComponent<Probe>();
};

}  // namespace

using Timers = Fixture;

TEST_F(Timers, FirstDelayAndPeriodAcrossUnevenFrames) {
  probe.RepeatEvery(0.5f, 0.25f, [&] { fired.push_back(runtime.Time().time); });
  // t = 0.3, 0.6 (due 0.5), 0.65, 0.85 (due 0.75), 1.15 (due 1.0), 1.25 (due 1.25), 1.3.
  for (float dt : {0.3f, 0.3f, 0.05f, 0.2f, 0.3f, 0.1f, 0.05f}) runtime.Step(dt);
  // These are the times of the frames that fired, not the due times. Due times keep counting from
  // the schedule: a period restarted at the firing frame would come due at 1.15 + 0.25 = 1.40 and
  // miss the frame at 1.25.
  const std::vector<double> expected{0.6, 0.85, 1.15, 1.25};
  ASSERT_EQ(fired.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(fired[i], expected[i], 1e-6) << i;
}

TEST_F(Timers, ALongFrameFiresOncePerElapsedPeriod) {
  probe.RepeatEvery(0.1f, 0.1f, [&] { fired.push_back(runtime.Time().time); });
  // Passes the due times 0.1, 0.2 and 0.3 in one frame, and stays under the clamp of a third of a
  // second, which would otherwise cut the step.
  runtime.Step(0.31f);
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(Timers, CancelStopsAllOfTheComponentsTimersOnly) {
  Probe& other = runtime.CreateObject("other").AddComponent<Probe>();
  int mine = 0, theirs = 0;
  probe.RepeatEvery(0.1f, 0.1f, [&] { ++mine; });
  probe.After(0.2f, [&] { ++mine; });
  other.RepeatEvery(0.1f, 0.1f, [&] { ++theirs; });
  runtime.Step(0.1f);
  probe.CancelTimers();
  runtime.StepFrames(3, 0.1f);
  // Only the repeat had come due by 0.1; the one-shot at 0.2 was cancelled before its time. The
  // other probe fires in that frame and the three after it.
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 4);
}

TEST_F(Timers, ATimerMayCancelItselfAndOneShotsFireOnce) {
  int ticks = 0;
  probe.RepeatEvery(0.1f, 0.1f, [&] {
    // Cancels from inside the running callback, so the timer list changes while it is being worked
    // through.
    if (++ticks == 3) probe.CancelTimers();
  });
  int once = 0;
  runtime.CreateObject("x").AddComponent<Probe>().After(0.15f, [&] { ++once; });
  runtime.StepFrames(10, 0.1f);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(once, 1);
}

TEST_F(Timers, DestroyedComponentsTimersStop) {
  int ticks = 0;
  // Due at 0.05 and 0.15, it fires in the frames ending at 0.1 and 0.2. Destroy is called between
  // those two, and the firing due at 0.25 never comes.
  probe.RepeatEvery(0.05f, 0.1f, [&] { ++ticks; });
  runtime.Step(0.1f);
  runtime.Destroy(probe.Object());
  runtime.StepFrames(5, 0.1f);
  EXPECT_EQ(ticks, 2);  // it still fires in the frame whose end destroys it
  EXPECT_EQ(runtime.Timers().Count(), 0u);
}

using Clock = Fixture;

TEST_F(Clock, ScaledClampedAndRealTime) {
  runtime.SetSpeed(0.5f);
  runtime.Step(0.2f);
  EXPECT_FLOAT_EQ(runtime.Time().seconds, 0.1f);
  runtime.SetSpeed(1);
  runtime.Step(2.0f);  // a stall: game time moves at most a third of a second
  EXPECT_FLOAT_EQ(runtime.Time().seconds, FrameTime::MAX_DELTA);
  EXPECT_NEAR(runtime.Time().time, 0.1 + 1.0 / 3.0, 1e-6);
  // Real time is neither scaled nor clamped: 0.2 + 2.0 = 2.2, while game time got 0.1 and a third.
  // At speed 0 the frame index still advances, to 3.
  EXPECT_NEAR(runtime.Time().realTime, 2.2, 1e-6);
  runtime.SetSpeed(0);
  runtime.Step(0.5f);
  EXPECT_EQ(runtime.Time().seconds, 0);
  EXPECT_EQ(runtime.Time().index, 3u);
}

namespace {

// The coroutine keeps these references across its wait, so the vector and the runtime must outlive
// it.
Routine WaitThenMark(float seconds, std::vector<double>& marks, Runtime& runtime) {
  marks.push_back(-1);  // the first part runs at once
  co_await WaitSeconds(seconds);
  marks.push_back(runtime.Time().time);
}

Routine CountFrames(std::vector<double>& marks, Runtime& runtime) {
  for (int i = 0; i < 3; ++i) {
    co_await NextFrame();
    marks.push_back(static_cast<double>(runtime.Time().index));
  }
}

}  // namespace

using Routines = Fixture;

TEST_F(Routines, WaitSecondsResumesOnTheFirstFrameAfterThatMuchGameTime) {
  probe.StartRoutine(WaitThenMark(0.2f, fired, runtime));
  EXPECT_EQ(fired, (std::vector<double>{-1}));
  runtime.Step(0.15f);
  EXPECT_EQ(fired.size(), 1u);
  runtime.Step(0.1f);
  ASSERT_EQ(fired.size(), 2u);
  // The wait is over at 0.2, but the mark is the time of the frame that resumes it: 0.15 + 0.1 =
  // 0.25.
  EXPECT_NEAR(fired[1], 0.25, 1e-6);
  EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(Routines, ZeroWaitAndNextFrameResumeOnTheFollowingFrame) {
  probe.StartRoutine(WaitThenMark(0, fired, runtime));
  runtime.Step(0.01f);
  EXPECT_EQ(fired.size(), 2u);
  fired.clear();
  probe.StartRoutine(CountFrames(fired, runtime));  // between frames 1 and 2
  runtime.StepFrames(4, 0.01f);
  // The fourth step is frame 5, by which time the loop of three has ended and adds nothing.
  EXPECT_EQ(fired, (std::vector<double>{2, 3, 4}));
}

TEST_F(Routines, EndOfFrameRunsAfterDrawingInTheSameFrame) {
  std::vector<std::string> order;
  runtime.Hooks().draw.Add(&order, [&] { order.push_back("draw"); });
  struct Starter : Component {
    std::vector<std::string>* order;
    static Routine AfterDraw(std::vector<std::string>* order) {
      co_await EndOfFrame();
      order->push_back("end of frame");
    }
    void Update(float) override {
      // Update comes before drawing, so a routine started in frame 2 waits through that frame's
      // draw and lands between the second and third "draw".
      if (GetRuntime().Time().index == 2) StartRoutine(AfterDraw(order));
    }
  };
  runtime.CreateObject("s").AddComponent<Starter>().order = &order;
  runtime.StepFrames(3, 0.01f);
  EXPECT_EQ(order, (std::vector<std::string>{"draw", "draw", "end of frame", "draw"}));
}

TEST_F(Routines, EndWithTheirObjectWhenDeactivatedOrDestroyed) {
  probe.StartRoutine(WaitThenMark(0.1f, fired, runtime));
  // Switched off and on again before any step: the routine must be ended by this, not paused, or
  // the three frames would add a second mark.
  probe.Object().SetActive(false);
  probe.Object().SetActive(true);
  runtime.StepFrames(3, 0.1f);
  EXPECT_EQ(fired.size(), 1u);  // deactivation ended it

  // Adds its -1 at once, making two entries. The 0.25 wait outlasts the 0.1 frame at whose end the
  // object goes, so no third entry may appear.
  probe.StartRoutine(WaitThenMark(0.25f, fired, runtime));
  runtime.Destroy(probe.Object());
  runtime.StepFrames(3, 0.1f);
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(Routines, RefusedOnAnInactiveObjectAndStoppableById) {
  probe.Object().SetActive(false);
  Log::Clear();
  // Calling WaitThenMark only builds the routine; its body starts inside StartRoutine. A refused
  // start therefore leaves not even the -1, and returns id 0.
  EXPECT_EQ(probe.StartRoutine(WaitThenMark(0.1f, fired, runtime)), 0u);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(Log::Lines().back().level, LogLevel::ERROR);
  probe.Object().SetActive(true);
  RoutineId id = probe.StartRoutine(WaitThenMark(0.1f, fired, runtime));
  probe.StartRoutine(WaitThenMark(0.1f, fired, runtime));
  probe.StopRoutine(id);
  runtime.StepFrames(2, 0.1f);
  // Both routines marked -1 on starting, and only the one not stopped resumes. The comparison is
  // exact, so 0.1f must stay a float literal: widened to double it differs from 0.1.
  EXPECT_EQ(fired, (std::vector<double>{-1, -1, 0.1f}));
}

TEST_F(Routines, AConditionWaitResumesWhenItHolds) {
  bool ready = false;
  // The pointers are parameters, not captures, because parameters are copied into the coroutine's
  // frame while captures stay in the lambda object, which the routine may outlive.
  auto routine = [](bool* ready, std::vector<double>* marks) -> Routine {
    co_await WaitUntil([ready] { return *ready; });
    marks->push_back(1);
  };
  probe.StartRoutine(routine(&ready, &fired));
  runtime.StepFrames(3, 0.1f);
  EXPECT_TRUE(fired.empty());
  ready = true;
  runtime.Step(0.1f);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLogged) {
  auto failing = []() -> Routine {
    // Waiting first makes the throw happen inside Step, which must log it and return normally.
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  probe.StartRoutine(failing());
  Log::Clear();
  runtime.Step(0.1f);
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "routine stopped by an exception: boom"));
  EXPECT_EQ(runtime.Routines().Count(), 0u);
}

using InputDispatch = Fixture;

TEST_F(InputDispatch, ButtonsTakeTapsFirstAndListenersSeeTheRest) {
  std::vector<Vector3> heard;
  runtime.GetInput().AddTapListener(probe, [&](Vector3 p) { heard.push_back(p); });
  // Returning true takes the tap: the one at y 1900 stops here, the one at y 300 goes on to the
  // listener.
  runtime.GetInput().TapInterceptors().Add(&heard, [](Vector3 p) { return p.y > 1800; });
  runtime.Tap(100, 1900);
  runtime.Tap(700, 300);
  runtime.PressKey(Key::RETURN);
  runtime.Step(0.016f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], (Vector3{700, 300, 0}));
  EXPECT_TRUE(runtime.GetInput().KeyPressed(Key::RETURN));
  runtime.Step(0.016f);
  EXPECT_FALSE(runtime.GetInput().KeyPressed(Key::RETURN));
  runtime.Destroy(probe.Object());
  runtime.Step(0.016f);
  runtime.Tap(10, 10);
  runtime.Step(0.016f);
  EXPECT_EQ(heard.size(), 1u);  // a destroyed listener is never called
}

TEST_F(InputDispatch, AListenerIsHeardWhileItsOwnerIsLiveAndNeverOnceItIsGone) {
  std::vector<std::string> heard;
  Probe& other = runtime.CreateObject("other").AddComponent<Probe>();
  runtime.GetInput().AddTapListener(probe, [&](Vector3) { heard.push_back("probe"); });
  runtime.GetInput().AddTapListener(other, [&](Vector3) { heard.push_back("other"); });
  const auto tap = [&] {
    runtime.Tap(10, 10);
    runtime.Step(0.016f);
  };
  tap();
  probe.SetEnabled(false);
  tap();
  probe.SetEnabled(true);
  runtime.Destroy(other.Object());
  runtime.Step(0.016f);
  tap();
  // The first tap reaches both. The second finds probe disabled, the third finds other destroyed;
  // probe is heard again without registering anew.
  EXPECT_EQ(heard, (std::vector<std::string>{"probe", "other", "other", "probe"}));
}

TEST(RandomSource, SeededSequencesRepeatAndScriptsComeFirst) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    const int value = a.Range(0, 4);
    EXPECT_EQ(value, b.Range(0, 4));
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 4);
  }
  a.Script({3, 0.25});
  EXPECT_EQ(a.Range(0, 4), 3);
  EXPECT_FLOAT_EQ(a.Range(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(a.ScriptedRemaining(), 0u);
  a.Script({4});
  // A scripted value must fit the range asked for. The upper bound is excluded, so 4 is rejected
  // for 0 to 4 instead of being clamped or wrapped.
  EXPECT_THROW(a.Range(0, 4), std::logic_error);
  EXPECT_EQ(a.Range(5, 5), 5);
}

#include "platform/loop/AwaitHttp.h"
#include "support/LoopbackHttpServer.h"

TEST(RoutineHttp, AwaitsAGetWithoutBlockingFrames) {
  testsupport::LoopbackHttpServer server;
  server.Serve("/time", 200, "2026-12-23 10:00:00");
  HeadlessRuntime runtime;
  Probe& probe = runtime.CreateObject("probe").AddComponent<Probe>();
  std::string answer;
  // The url is taken by value so that the coroutine owns it; the answer is a reference and must
  // outlive the routine.
  auto fetch = [](Runtime& rt, std::string url, std::string& answer) -> Routine {
    auto request = rt.GetServices().Http().Get(std::move(url));
    co_await request;
    answer = request->IsNetworkError() ? "failed" : request->Body();
  };
  probe.StartRoutine(fetch(runtime, server.Url("/time"), answer));
  // An empty answer means the routine has not finished. The sleep gives the real server time to
  // reply, since stepping alone passes no wall-clock time, and the frame limit ends a hung fetch.
  for (int frame = 0; frame < 5000 && answer.empty(); ++frame) {
    runtime.Step(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(answer, "2026-12-23 10:00:00");
}

TEST(RoutineHttp, AnOfflineRuntimeFailsRequestsOnTheNextFrame) {
  HeadlessRuntime runtime{{.online = false}};
  auto request = runtime.GetServices().Http().Get("http://127.0.0.1:1/");
  // Even offline, Get does not fail on the spot; the failure arrives with the next step.
  EXPECT_FALSE(request->IsDone());
  runtime.Step(0.016f);
  EXPECT_TRUE(request->IsNetworkError());
}
