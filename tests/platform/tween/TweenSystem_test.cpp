/*
 * Checks the system that moves values over time: Add takes a Tween, Advance steps the live ones by
 * the frame time, and callbacks report each value and the completion. A step runs set, then
 * onStep, then, on the last one, onComplete, and a tween that ends in between gets no further
 * calls. Most tests drive a Target through MoveOf and compare its value and counters after chosen
 * frames. The later groups cover ping-pong, cancelling, expired life tokens, pausing, and
 * callbacks that add, cancel or release tweens while Advance is running.
 */
#include "platform/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace engine {
namespace {

// Stands in for an object's field: what the setter wrote, how often, and how often it completed.
struct Target {
  float value = 0.0f;
  // Counting the calls tells a tween that never stepped from one that wrote an unchanged value.
  int sets = 0;
  int completions = 0;
};

// A one-component move of target.value to `end`, starting from wherever the value is when it begins.
Tween MoveOf(Target& target, float end, float duration) {
  Tween tween;
  // The target's address is the key for IsTweening and CancelOwner. The callbacks below hold a
  // reference to it, so the target must stay in place for as long as the tween can run.
  tween.owner = &target;
  tween.duration = duration;
  tween.getStart = [&target] { return TweenValue(target.value); };
  tween.end = end;
  tween.set = [&target](const TweenValue& value) {
    target.value = value[0];
    ++target.sets;
  };
  tween.onComplete = [&target] { ++target.completions; };
  return tween;
}

class TweenSystemTest : public testing::Test {
 protected:
  TweenSystem tweens;
};

// ---- Timing, curve and end value ----

TEST_F(TweenSystemTest, FollowsTheCurveOverUnevenFramesAndLandsExactlyOnTheEnd) {
  Target target{.value = 0.1f};
  Tween tween = MoveOf(target, 0.7f, 1.0f);
  tween.ease = Ease::OUT_BACK;
  tweens.Add(std::move(tween));

  float elapsed = 0.0f;
  // The frames add up to 0.699 s, so the move is still unfinished after the last of them.
  for (float frame : {0.016f, 0.2f, 0.05f, 0.333f, 0.1f}) {
    tweens.Advance(frame);
    elapsed += frame;
    SCOPED_TRACE(elapsed);
    // 0.6 is the distance from 0.1 to 0.7. The curve overshoots, so the value may pass 0.7 before
    // the tween is done.
    EXPECT_NEAR(target.value, 0.1f + 0.6f * EvaluateEase(Ease::OUT_BACK, elapsed), 1e-5f);
    EXPECT_EQ(target.completions, 0);
    EXPECT_TRUE(tweens.IsTweening(&target));
  }
  tweens.Advance(0.4f);  // runs past the end
  // An exact comparison: a last step worked out as start plus distance could miss 0.7f by a
  // rounding error.
  EXPECT_EQ(target.value, 0.7f);
  EXPECT_EQ(target.completions, 1);
  EXPECT_FALSE(tweens.IsTweening(&target));
  EXPECT_EQ(tweens.Count(), 0);

  // A finished tween must leave its target alone, so the count is kept and compared after another
  // frame.
  const int sets = target.sets;
  tweens.Advance(0.5f);
  EXPECT_EQ(target.sets, sets);
  EXPECT_EQ(target.completions, 1);
}

TEST_F(TweenSystemTest, DrivesEveryComponentOfTheEndValue) {
  std::vector<TweenValue> seen;
  // Without an ease the move is linear and without an owner it still runs. At 0.5 s of 2 s each
  // component has covered a quarter of its way: 0 to 8 gives 2, 10 to 0 gives 7.5, and -4 to 4
  // gives -2.
  tweens.Add({.duration = 2.0f,
              .start = TweenValue(0.0f, 10.0f, -4.0f),
              .end = TweenValue(8.0f, 0.0f, 4.0f),
              .set = [&seen](const TweenValue& value) { seen.push_back(value); }});
  tweens.Advance(0.5f);
  tweens.Advance(1.5f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].size, 3);
  EXPECT_FLOAT_EQ(seen[0][0], 2.0f);
  EXPECT_FLOAT_EQ(seen[0][1], 7.5f);
  EXPECT_FLOAT_EQ(seen[0][2], -2.0f);
  EXPECT_EQ(seen[1], TweenValue(8.0f, 0.0f, 4.0f));
}

TEST_F(TweenSystemTest, DelayedMoveStartsFromTheValueWhenTheDelayEnds) {
  Target target;
  Tween tween = MoveOf(target, 10.0f, 1.0f);
  tween.delay = 0.5f;
  tweens.Add(std::move(tween));

  tweens.Advance(0.25f);
  EXPECT_EQ(target.sets, 0);
  EXPECT_TRUE(tweens.IsTweening(&target));  // waiting counts as tweening
  target.value = 4.0f;                      // something else moved the object meanwhile

  tweens.Advance(0.25f);  // the delay ends exactly here
  // No time is left over for the move, yet the setter runs once with the start value that was just
  // read.
  EXPECT_EQ(target.sets, 1);
  EXPECT_FLOAT_EQ(target.value, 4.0f);
  tweens.Advance(0.5f);
  // Halfway from 4 to 10. A start captured when the tween was added would give 5.
  EXPECT_FLOAT_EQ(target.value, 7.0f);
}

TEST_F(TweenSystemTest, TheFrameThatEndsTheDelayMovesByWhatIsLeftOfIt) {
  Target target{.value = 2.0f};
  Tween tween = MoveOf(target, 12.0f, 1.0f);
  tween.delay = 0.5f;
  tweens.Add(std::move(tween));
  tweens.Advance(0.6f);
  // Of the 0.6 s frame, 0.5 s uses up the delay and 0.1 s goes into the move: 2 + 10 * 0.1 = 3.
  EXPECT_NEAR(target.value, 3.0f, 1e-5f);
}

TEST_F(TweenSystemTest, ExplicitStartIsUsedWhenThereIsNoGetter) {
  Target target{.value = 100.0f};
  Tween tween = MoveOf(target, 4.0f, 1.0f);
  // MoveOf installs a getter, so it has to be removed before the explicit start can count. The
  // field's own 100 is then ignored, and halfway from 2 to 4 is 3.
  tween.getStart = nullptr;
  tween.start = 2.0f;
  tweens.Add(std::move(tween));
  tweens.Advance(0.5f);
  EXPECT_FLOAT_EQ(target.value, 3.0f);
}

TEST_F(TweenSystemTest, StepCallbackSeesEachValueAfterItIsSet) {
  Target target;
  std::vector<float> stepped;
  Tween tween = MoveOf(target, 1.0f, 1.0f);
  tween.delay = 0.2f;
  tween.onStep = [&](const TweenValue& value) {
    EXPECT_EQ(target.value, value[0]);  // the setter has already run
    stepped.push_back(value[0]);
  };
  tweens.Add(std::move(tween));

  // The totals are 0.1, 0.25, 0.7, 1.4 and 1.5 s. Less the 0.2 s delay, the second and third
  // frames reach 0.05 and 0.5 of the move, the fourth finishes it, and the fifth finds nothing to
  // step.
  for (float frame : {0.1f, 0.15f, 0.45f, 0.7f, 0.1f}) tweens.Advance(frame);
  // Nothing during the delay, then every frame up to and including the last one.
  ASSERT_EQ(stepped.size(), 3u);
  EXPECT_NEAR(stepped[0], 0.05f, 1e-5f);
  EXPECT_NEAR(stepped[1], 0.5f, 1e-5f);
  EXPECT_EQ(stepped[2], 1.0f);
  EXPECT_EQ(target.sets, 3);
}

TEST_F(TweenSystemTest, ZeroDurationJumpsToTheEndOnItsFirstStep) {
  struct Case {
    float delay;
    int pingPongLoops;
    std::vector<float> frames;  // the last one should finish it
  };
  const Case cases[] = {
      {0.0f, 0, {0.0f}},
      {0.0f, 0, {0.016f}},
      {0.25f, 0, {0.125f, 0.125f}},
      {0.0f, 3, {0.016f}},
      {0.0f, Tween::FOREVER, {0.016f}},
  };
  // Zero-length legs can't be counted off against the frame time, so the endless case also shows
  // that Advance returns.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " loops " << c.pingPongLoops);
    TweenSystem system;
    Target target{.value = 1.0f};
    Tween tween = MoveOf(target, 5.0f, 0.0f);
    tween.delay = c.delay;
    tween.pingPongLoops = c.pingPongLoops;
    system.Add(std::move(tween));
    // Runs all frames but the last, which are expected to fall within the delay.
    for (std::size_t i = 0; i + 1 < c.frames.size(); ++i) system.Advance(c.frames[i]);
    EXPECT_EQ(target.sets, 0);
    system.Advance(c.frames.back());
    // Even with ping-pong loops set, a zero duration stops on the end value, whereas a normal
    // ping-pong finishes on its start.
    EXPECT_EQ(target.value, 5.0f);
    EXPECT_EQ(target.sets, 1);
    EXPECT_EQ(target.completions, 1);
    EXPECT_EQ(system.Count(), 0);
  }
}

// ---- Ping-pong ----

TEST_F(TweenSystemTest, PingPongCountsRoundTripsAndEndsOnTheStart) {
  Target target;
  Tween tween = MoveOf(target, 10.0f, 1.0f);
  tween.pingPongLoops = 2;
  tweens.Add(std::move(tween));

  // Two loops: there, back, there, back; each leg one second.
  const float expected[] = {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f, 5.0f};
  for (float value : expected) {
    tweens.Advance(0.5f);
    EXPECT_FLOAT_EQ(target.value, value);
    // Being back at the start after the first round trip, the fourth value, is not yet a
    // completion.
    EXPECT_EQ(target.completions, 0);
  }
  tweens.Advance(0.5f);
  EXPECT_EQ(target.value, 0.0f);
  EXPECT_EQ(target.completions, 1);
  EXPECT_FALSE(tweens.IsTweening(&target));
}

TEST_F(TweenSystemTest, PingPongLegBackPlaysTheCurveInReverse) {
  Target target;
  Tween tween = MoveOf(target, 1.0f, 1.0f);
  tween.ease = Ease::OUT_CUBIC;
  tween.pingPongLoops = 1;
  tweens.Add(std::move(tween));
  tweens.Advance(0.25f);
  EXPECT_NEAR(target.value, EvaluateEase(Ease::OUT_CUBIC, 0.25f), 1e-6f);
  tweens.Advance(1.0f);  // a quarter into the way back
  // The way back evaluates the curve at 1 - 0.25. Starting the curve afresh from the far end would
  // give 1 - EvaluateEase(0.25) instead, about 0.42 and not 0.98.
  EXPECT_NEAR(target.value, EvaluateEase(Ease::OUT_CUBIC, 0.75f), 1e-6f);
}

TEST_F(TweenSystemTest, PingPongFrameLongerThanALegSkipsWholeLegs) {
  Target target;
  Tween tween = MoveOf(target, 10.0f, 0.1f);
  tween.pingPongLoops = 3;  // six legs, 0.6 s
  tweens.Add(std::move(tween));

  // 0.35 s is three whole legs of 0.1 s plus half a leg, so the direction must follow from the
  // number of legs skipped.
  tweens.Advance(0.35f);  // halfway through the fourth leg, which heads back
  EXPECT_NEAR(target.value, 5.0f, 1e-4f);
  tweens.Advance(0.2f);  // halfway through the sixth
  EXPECT_NEAR(target.value, 5.0f, 1e-4f);
  EXPECT_EQ(target.completions, 0);
  // The frame runs far past the last leg, and the tween still lands on its start and completes
  // just once.
  tweens.Advance(1.0f);
  EXPECT_EQ(target.value, 0.0f);
  EXPECT_EQ(target.completions, 1);
}

TEST_F(TweenSystemTest, PingPongForeverKeepsGoingUntilCancelled) {
  Target target;
  Tween tween = MoveOf(target, 10.0f, 0.5f);
  tween.pingPongLoops = Tween::FOREVER;
  tweens.Add(std::move(tween));

  for (int i = 0; i < 13; ++i) tweens.Advance(0.2f);  // 2.6 s: 0.1 s into the sixth leg, heading back
  EXPECT_NEAR(target.value, 8.0f, 1e-3f);
  // Another 1000 s of play. Rounding errors can shift the position within a leg by then, so just
  // the range is checked.
  for (int i = 0; i < 5000; ++i) tweens.Advance(0.2f);
  EXPECT_GE(target.value, 0.0f);
  EXPECT_LE(target.value, 10.0f);
  EXPECT_EQ(target.completions, 0);
  EXPECT_TRUE(tweens.IsTweening(&target));

  EXPECT_EQ(tweens.CancelOwner(&target), 1);
  tweens.Advance(0.2f);
  EXPECT_EQ(target.completions, 0);
  EXPECT_EQ(tweens.Count(), 0);
}

// ---- Cancelling and ending ----

TEST_F(TweenSystemTest, CancelOwnerEndsOnlyThatOwnersTweensWithoutCompleting) {
  Target a, b;
  tweens.Add(MoveOf(a, 10.0f, 1.0f));
  Tween delayed = MoveOf(a, -10.0f, 1.0f);
  // Still waiting when the owner is cancelled, which shows that CancelOwner counts and ends
  // delayed tweens too.
  delayed.delay = 2.0f;
  tweens.Add(std::move(delayed));
  tweens.Add(MoveOf(b, 10.0f, 1.0f));
  tweens.Advance(0.5f);

  EXPECT_EQ(tweens.CancelOwner(&a), 2);
  EXPECT_EQ(tweens.CancelOwner(&a), 0);
  EXPECT_FALSE(tweens.IsTweening(&a));
  EXPECT_TRUE(tweens.IsTweening(&b));
  EXPECT_EQ(tweens.Count(), 1);

  for (int i = 0; i < 10; ++i) tweens.Advance(0.5f);
  // Stays where the first move had brought it after half a second. Had the delayed tween survived,
  // it would have pulled the value towards -10 during these five seconds.
  EXPECT_FLOAT_EQ(a.value, 5.0f);
  EXPECT_EQ(a.completions, 0);
  EXPECT_EQ(b.value, 10.0f);
  EXPECT_EQ(b.completions, 1);
}

TEST_F(TweenSystemTest, CancelByIdEndsJustThatTween) {
  Target target;
  Target other;
  const TweenSystem::Id first = tweens.Add(MoveOf(target, 10.0f, 1.0f));
  Tween second = MoveOf(other, 10.0f, 1.0f);
  // Writes to `other` but belongs to `target`, so the owner still has a live tween once the first
  // one is cancelled.
  second.owner = &target;
  tweens.Add(std::move(second));

  EXPECT_TRUE(tweens.Cancel(first));
  // An id stops matching once its tween has ended, so cancelling twice is harmless and returns
  // false.
  EXPECT_FALSE(tweens.Cancel(first));
  EXPECT_TRUE(tweens.IsTweening(&target));
  tweens.Advance(1.0f);
  EXPECT_EQ(target.sets, 0);
  EXPECT_EQ(target.completions, 0);
  EXPECT_EQ(other.completions, 1);
}

TEST_F(TweenSystemTest, NullOwnerMatchesNothing) {
  Target target;
  Tween tween = MoveOf(target, 1.0f, 1.0f);
  tween.owner = nullptr;
  tweens.Add(std::move(tween));
  // Null means no owner and is not a key. If it matched, CancelOwner(nullptr) would end every
  // tween that was added without an owner.
  EXPECT_FALSE(tweens.IsTweening(nullptr));
  EXPECT_EQ(tweens.CancelOwner(nullptr), 0);
  tweens.Advance(1.0f);
  EXPECT_EQ(target.completions, 1);
}

TEST_F(TweenSystemTest, ExpiredLifeTokenEndsTheTweenSilently) {
  Target target;
  int steps = 0;
  auto object = std::make_shared<int>(0);
  Tween tween = MoveOf(target, 10.0f, 1.0f);
  // The tween watches the token without keeping it alive; `object` stays the one owner, so
  // resetting it expires the token.
  tween.life = object;
  tween.onStep = [&steps](const TweenValue&) { ++steps; };
  tweens.Add(std::move(tween));

  tweens.Advance(0.5f);  // a live token does not stop it
  EXPECT_FLOAT_EQ(target.value, 5.0f);
  EXPECT_EQ(steps, 1);

  object.reset();
  // The expired tween is already left out of IsTweening and Count before the next Advance runs.
  EXPECT_FALSE(tweens.IsTweening(&target));
  EXPECT_EQ(tweens.Count(), 0);
  tweens.Advance(1.0f);
  EXPECT_FLOAT_EQ(target.value, 5.0f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(target.completions, 0);
}

TEST_F(TweenSystemTest, ObjectDestroyedByItsSetterGetsNoCompletion) {
  Target target;
  auto object = std::make_shared<int>(0);
  Tween tween = MoveOf(target, 10.0f, 1.0f);
  tween.life = object;
  tween.set = [&](const TweenValue& value) {
    target.value = value[0];
    // The token expires during the very step that reaches the end, so it has to be checked again
    // between the setter and the completion.
    object.reset();
  };
  tweens.Add(std::move(tween));
  tweens.Advance(1.0f);
  EXPECT_EQ(target.value, 10.0f);
  EXPECT_EQ(target.completions, 0);
  EXPECT_EQ(tweens.Count(), 0);
}

// ---- Pausing ----

TEST_F(TweenSystemTest, PauseAllFreezesTheTweensThatExistAndResumeAllContinuesThem) {
  Target running, waiting, later;
  tweens.Add(MoveOf(running, 10.0f, 1.0f));
  Tween delayed = MoveOf(waiting, 10.0f, 1.0f);
  delayed.delay = 0.5f;
  tweens.Add(std::move(delayed));
  tweens.Advance(0.25f);
  ASSERT_FLOAT_EQ(running.value, 2.5f);

  tweens.PauseAll();
  // Added after PauseAll, so it is not paused and finishes in the two half-second frames below.
  tweens.Add(MoveOf(later, 10.0f, 1.0f));
  tweens.Advance(0.5f);
  tweens.Advance(0.5f);
  EXPECT_FLOAT_EQ(running.value, 2.5f);
  EXPECT_EQ(running.sets, 1);
  EXPECT_EQ(waiting.sets, 0);
  EXPECT_EQ(later.value, 10.0f);
  EXPECT_EQ(later.completions, 1);
  EXPECT_TRUE(tweens.IsTweening(&running));
  EXPECT_TRUE(tweens.IsTweening(&waiting));

  tweens.ResumeAll();
  tweens.Advance(0.25f);  // time spent paused does not count
  // 0.25 s before the pause and 0.25 s after it make half of the move; the second spent paused
  // adds nothing.
  EXPECT_FLOAT_EQ(running.value, 5.0f);
  EXPECT_EQ(waiting.sets, 1);  // its delay ran out just now
  // The delay is used up exactly, so the one setter call writes the start value.
  EXPECT_EQ(waiting.value, 0.0f);
}

// ---- Callbacks that change the set of tweens ----

TEST_F(TweenSystemTest, CompletionCanChainAMoveThatStartsOnTheNextFrame) {
  Target target;
  Tween first = MoveOf(target, 10.0f, 1.0f);
  first.onComplete = [&] {
    EXPECT_FALSE(tweens.IsTweening(&target));  // the finished tween no longer counts
    tweens.Add(MoveOf(target, 20.0f, 1.0f));
  };
  tweens.Add(std::move(first));

  // Half a second more than the move needs. That surplus is not handed to the chained move, which
  // would otherwise already be at 15.
  tweens.Advance(1.5f);
  EXPECT_EQ(target.value, 10.0f);
  EXPECT_EQ(target.sets, 1);  // the new move has not stepped in the frame it was added
  EXPECT_TRUE(tweens.IsTweening(&target));
  tweens.Advance(0.5f);
  EXPECT_FLOAT_EQ(target.value, 15.0f);
}

TEST_F(TweenSystemTest, SetterThatCancelsItsOwnOwnerGetsNoFurtherCalls) {
  Target target;
  int steps = 0;
  // With no duration, the setter, onStep and onComplete would all be due in the same Advance, so
  // each call that is skipped can be seen.
  Tween tween = MoveOf(target, 10.0f, 0.0f);
  tween.set = [&](const TweenValue& value) {
    target.value = value[0];
    // Returns 1 because the tween still counts as live while its own setter runs.
    EXPECT_EQ(tweens.CancelOwner(&target), 1);
  };
  tween.onStep = [&](const TweenValue&) { ++steps; };
  tweens.Add(std::move(tween));
  tweens.Advance(0.1f);
  EXPECT_EQ(target.value, 10.0f);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(target.completions, 0);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenSystemTest, CancellingAnotherTweenMidFrame) {
  Target before, canceller, after;
  // Tweens step in the order they were added, so this one has already moved when the canceller
  // runs and `after` has not. The test depends on that order of Add calls.
  const TweenSystem::Id beforeId = tweens.Add(MoveOf(before, 10.0f, 1.0f));
  Tween tween = MoveOf(canceller, 10.0f, 1.0f);
  // Captured by reference, because the tween it names is added after the callback is built; it
  // gets its value before the first Advance.
  TweenSystem::Id afterId = 0;
  bool cancelled = false;
  tween.onStep = [&](const TweenValue&) {
    // The canceller steps again in the second frame, where both Cancel calls would return false.
    if (cancelled) return;
    cancelled = true;
    EXPECT_TRUE(tweens.Cancel(beforeId));
    EXPECT_TRUE(tweens.Cancel(afterId));
  };
  tweens.Add(std::move(tween));
  afterId = tweens.Add(MoveOf(after, 10.0f, 1.0f));

  tweens.Advance(0.5f);
  EXPECT_EQ(before.sets, 1);  // it had stepped before being cancelled
  EXPECT_EQ(after.sets, 0);   // later in the same frame: never stepped
  tweens.Advance(0.5f);
  EXPECT_EQ(before.sets, 1);
  EXPECT_EQ(before.completions, 0);
  EXPECT_EQ(after.completions, 0);
  EXPECT_EQ(canceller.completions, 1);
}

TEST_F(TweenSystemTest, CompletionThatCancelsItselfAndItsOwner) {
  Target target;
  // The callback reads this by reference; Add fills it in below, before any frame can complete the
  // tween.
  TweenSystem::Id id = 0;
  Tween tween = MoveOf(target, 10.0f, 1.0f);
  tween.onComplete = [&] {
    ++target.completions;
    EXPECT_FALSE(tweens.Cancel(id));  // already finished
    tweens.Add(MoveOf(target, 0.0f, 1.0f));
    // Just one is counted: the finishing tween has the same owner but is no longer live. The new
    // move is gone before it can step, so the value stays at 10.
    EXPECT_EQ(tweens.CancelOwner(&target), 1);  // the one just added
  };
  id = tweens.Add(std::move(tween));
  tweens.Advance(1.0f);
  tweens.Advance(1.0f);
  EXPECT_EQ(target.completions, 1);
  EXPECT_EQ(target.value, 10.0f);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenSystemTest, CallbackAddingManyTweensKeepsRunningSafely) {
  // Sized up front, so the references that the setters hold are not invalidated by the vector
  // growing.
  std::vector<Target> targets(200);
  const std::string label(64, 'x');  // heap-held capture, to be read after the adds
  bool added = false;
  Target spawner;
  Tween tween = MoveOf(spawner, 1.0f, 1.0f);
  tween.onStep = [&, label](const TweenValue&) {
    if (added) return;
    added = true;
    for (Target& target : targets) tweens.Add(MoveOf(target, 1.0f, 1.0f));
    // 200 additions are likely to make the system's storage grow. If that moved or destroyed the
    // callback that is running, this captured string would no longer be readable.
    EXPECT_EQ(label, std::string(64, 'x'));
    // The 200 new tweens and the spawner, which is still live during its own step.
    EXPECT_EQ(tweens.Count(), 201);
  };
  tweens.Add(std::move(tween));

  tweens.Advance(0.5f);
  EXPECT_EQ(targets.front().sets, 0);
  tweens.Advance(0.5f);
  // The new tweens skipped the frame in which they were added, so they have had just one
  // half-second step.
  for (const Target& target : targets) EXPECT_FLOAT_EQ(target.value, 0.5f);
  EXPECT_EQ(spawner.completions, 1);
}

TEST_F(TweenSystemTest, CallbackStateMayUseTheSystemWhenItIsReleased) {
  // Captured state whose destructor starts another tween, as a component's cleanup might.
  struct Chainer {
    Chainer(TweenSystem& tweens, Target& next) : tweens(tweens), next(next) {}
    // Runs when the last callback holding this object is destroyed, so it calls Add while the
    // system is getting rid of a tween.
    ~Chainer() { tweens.Add(MoveOf(next, 4.0f, 1.0f)); }
    TweenSystem& tweens;
    Target& next;
  };
  Target first, second, third;
  Tween tween = MoveOf(first, 1.0f, 0.5f);
  auto chainer = std::make_shared<Chainer>(tweens, second);
  tween.onComplete = [chainer] {};
  // Leaves the callback's copy as the last reference, so the destructor runs when the system
  // releases the tween and not at the end of the test.
  chainer.reset();
  tweens.Add(std::move(tween));

  Tween cancelled = MoveOf(first, 1.0f, 0.5f);
  auto chainer2 = std::make_shared<Chainer>(tweens, third);
  cancelled.onStep = [chainer2](const TweenValue&) {};
  chainer2.reset();
  const TweenSystem::Id cancelledId = tweens.Add(std::move(cancelled));

  EXPECT_TRUE(tweens.Cancel(cancelledId));  // released outside Advance
  // The first tween is still running, and the move of `third` was added by the cancelled tween's
  // cleanup.
  EXPECT_EQ(tweens.Count(), 2);
  tweens.Advance(0.5f);  // released after this frame's stepping
  // The first tween has finished and its cleanup has added the move of `second`, which stands
  // beside that of `third`.
  EXPECT_EQ(tweens.Count(), 2);
  tweens.Advance(0.5f);
  // `second` was added a frame later than `third`, so it is halfway to 4 when `third` arrives.
  EXPECT_FLOAT_EQ(second.value, 2.0f);
  EXPECT_FLOAT_EQ(third.value, 4.0f);
}

TEST_F(TweenSystemTest, AdvanceFromInsideACallbackIsRefused) {
  // The log is shared by the whole program: the echo is switched off because an error is expected,
  // and the log is cleared so that an earlier entry can't satisfy the check below.
  Log::SetEcho(false);
  Log::Clear();
  Target target;
  Tween tween = MoveOf(target, 10.0f, 1.0f);
  tween.onStep = [&](const TweenValue&) { tweens.Advance(1.0f); };
  tweens.Add(std::move(tween));
  tweens.Advance(0.25f);
  // Just the outer quarter second counted; a nested frame of a whole second would have finished
  // the move at 10.
  EXPECT_FLOAT_EQ(target.value, 2.5f);
  EXPECT_EQ(target.sets, 1);
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "TweenSystem::Advance called from a tween callback; ignored"));
  // Puts the shared log back in order, so that tests that run later start without this error and
  // with the echo on.
  Log::Clear();
  Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
