/*
 * Steps an animator component through a headless runtime frame by frame and checks which samples
 * and end events its clips emit. The fixture's clips append text to a shared journal, so one
 * comparison covers the values, their order and how often they came. A test adds states, sets a
 * trigger, steps the runtime and then reads the journal. The last test uses real scenes instead
 * and follows a clip's end event into a scene load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/FadeGroup.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// "name t" with t to six decimals, as the recording clips write their samples.
std::string At(const std::string& name, float t) { return name + " " + std::to_string(t); }

struct AnimatorFixture : ::testing::Test {
  Journal journal;  // declared before the runtime, which may still call into it
  HeadlessRuntime runtime;
  SceneObject& object = runtime.CreateObject("Fader");

  AnimatorFixture() {
    // The log is shared by all tests, so it is cleared for the error count to start from zero, and
    // the destructor turns the echo back on.
    Log::SetEcho(false);
    Log::Clear();
  }
  ~AnimatorFixture() override { Log::SetEcho(true); }

  // A clip that writes each sample and its end event into the journal.
  FrameClip Recording(const std::string& name, float duration) {
    // The name is captured by copy because the parameter is gone by the time the clip plays.
    return {duration, [this, name](float t) { journal.push_back(At(name, t)); },
            [this, name] { journal.push_back(name + " end"); }};
  }
};

}  // namespace

TEST_F(AnimatorFixture, ClipRunsOnGameTimeAndEndsExactlyOnceOnItsLastFrame) {
  Animator& animator = object.AddComponent<Animator>();
  animator.AddState("Show", Recording("Show", 1.0f));
  animator.SetTrigger("Show");
  runtime.Step(0.3f);
  runtime.Step(0.25f);
  runtime.SetSpeed(0.5f);
  runtime.Step(0.3f);  // 0.15 s of game time
  runtime.SetSpeed(1);
  runtime.Step(0.1f);
  EXPECT_TRUE(animator.IsPlaying());
  runtime.Step(0.3f);  // overshoots the end: samples exactly 1, then the event
  EXPECT_FALSE(animator.IsPlaying());
  runtime.StepFrames(3, 0.2f);
  // Samples are fractions of the clip's length, compared as six-decimal text so that float
  // rounding in sums such as 0.3 + 0.25 does not matter.
  EXPECT_EQ(journal, (Journal{At("Show", 0.3f), At("Show", 0.55f), At("Show", 0.7f), At("Show", 0.8f),
                              At("Show", 1.0f), "Show end"}));
  EXPECT_EQ(animator.CurrentState(), "Show");
}

TEST_F(AnimatorFixture, ZeroLengthClipSamplesItsEndOnTheFirstFrame) {
  Animator& animator = object.AddComponent<Animator>();
  animator.AddState("Snap", Recording("Snap", 0));
  animator.SetTrigger("Snap");
  // No fraction can be computed from a length of 0, so the one sample expected is 1. The second
  // frame must add nothing.
  runtime.StepFrames(2, 0.016f);
  EXPECT_EQ(journal, (Journal{At("Snap", 1.0f), "Snap end"}));
}

TEST_F(AnimatorFixture, ATriggerReplacesThePlayingClipWhoseEndNeverComes) {
  Animator& animator = object.AddComponent<Animator>();
  animator.AddState("FadeIn", Recording("FadeIn", 1.0f));
  animator.AddState("FadeOut", Recording("FadeOut", 0.5f));
  animator.SetTrigger("FadeIn");
  runtime.Step(0.25f);
  animator.SetTrigger("FadeOut");
  EXPECT_EQ(animator.CurrentState(), "FadeOut");
  runtime.StepFrames(3, 0.25f);
  // FadeOut counts from its own start: 0.25 / 0.5 = 0.5, then 1. The third frame falls after its
  // end.
  EXPECT_EQ(journal, (Journal{At("FadeIn", 0.25f), At("FadeOut", 0.5f), At("FadeOut", 1.0f), "FadeOut end"}));
}

TEST_F(AnimatorFixture, AnEndEventMayChainTheNextClip) {
  Animator& animator = object.AddComponent<Animator>();
  FrameClip pop = Recording("Pop", 0.1f);
  // Replaces the end event made by Recording, so it has to write "Pop end" itself.
  pop.onEnd = [&] {
    journal.push_back("Pop end");
    animator.SetTrigger("Settle");
  };
  animator.AddState("Pop", pop);
  animator.AddState("Settle", Recording("Settle", 0.2f));
  animator.SetTrigger("Pop");
  runtime.StepFrames(3, 0.1f);
  // Settle, triggered inside Pop's last frame, gets its first sample one frame later: 0.1 / 0.2 =
  // 0.5.
  EXPECT_EQ(journal, (Journal{At("Pop", 1.0f), "Pop end", At("Settle", 0.5f), At("Settle", 1.0f), "Settle end"}));
}

TEST_F(AnimatorFixture, UnknownTriggerIsLoggedAndTheClipPlaysOn) {
  Animator& animator = object.AddComponent<Animator>();
  animator.AddState("Show", Recording("Show", 1.0f));
  animator.SetTrigger("Show");
  runtime.Step(0.25f);
  animator.SetTrigger("Shwo");
  runtime.Step(0.25f);
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "Animator on \"Fader\" has no state for the trigger \"Shwo\""));
  EXPECT_EQ(animator.CurrentState(), "Show");
  EXPECT_EQ(journal, (Journal{At("Show", 0.25f), At("Show", 0.5f)}));
}

TEST_F(AnimatorFixture, BecomingActiveRestartsTheDefaultState) {
  Animator& animator = object.AddComponent<Animator>("Idle");
  animator.AddState("Idle", Recording("Idle", 0.5f));
  animator.AddState("Show", Recording("Show", 1.0f));
  runtime.Step(0.25f);
  animator.SetTrigger("Show");
  runtime.Step(0.25f);
  object.SetActive(false);
  runtime.Step(0.25f);
  object.SetActive(true);
  runtime.Step(0.25f);
  // Idle gives 0.25 / 0.5 = 0.5 both times, so it started again from zero, and the frame spent
  // inactive wrote nothing.
  EXPECT_EQ(journal, (Journal{At("Idle", 0.5f), At("Show", 0.25f), At("Idle", 0.5f)}));
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorFixture, MissingDefaultClipIsLoggedOnce) {
  Animator& animator = object.AddComponent<Animator>("Idle");
  runtime.StepFrames(3, 0.1f);
  EXPECT_FALSE(animator.IsPlaying());
  std::size_t errors = 0;
  for (const LogLine& line : Log::Lines()) errors += line.level == LogLevel::ERROR;
  EXPECT_EQ(errors, 1u);
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "Animator on \"Fader\" has no clip for its default state \"Idle\""));
}

// The scene fader: a fade-out clip drives a canvas group's alpha and loads the next scene on its last
// frame; the load happens at the end of that frame.
TEST_F(AnimatorFixture, FadeOutClipLoadsTheNextSceneAtItsEnd) {
  runtime.RegisterScene("Menu", [](Runtime& rt) {
    SceneObject& fader = rt.CreateObject("Fader");
    FadeGroup& curtain = fader.AddComponent<FadeGroup>();
    curtain.SetAlpha(0);
    Animator& animator = fader.AddComponent<Animator>();
    animator.AddState("FadeOut", {0.5f, [&curtain](float t) { curtain.SetAlpha(t); },
                                  [&rt] { rt.LoadScene("Game"); }});
  });
  runtime.RegisterScene("Game", [](Runtime& rt) { rt.CreateObject("Board"); });
  runtime.LoadScene("Menu");
  // The load needs a frame to take effect. The fixture's own object is also named Fader but has no
  // animator, so the lookup below relies on the load having replaced it.
  runtime.Step(0.016f);
  SceneObject* fader = runtime.FindNamed("Fader");
  ASSERT_NE(fader, nullptr);
  fader->FindComponent<Animator>()->SetTrigger("FadeOut");
  runtime.Step(0.2f);
  runtime.Step(0.2f);
  EXPECT_FLOAT_EQ(fader->FindComponent<FadeGroup>()->Alpha(), 0.8f);
  EXPECT_EQ(runtime.ActiveSceneName(), "Menu");
  // 0.6 s passes the clip's 0.5 s, and the new scene is in place when this step returns. The old
  // pointer is dead from here, so the checks look up by name again.
  runtime.Step(0.2f);
  EXPECT_EQ(runtime.ActiveSceneName(), "Game");
  EXPECT_NE(runtime.FindNamed("Board"), nullptr);
  EXPECT_EQ(runtime.FindNamed("Fader"), nullptr);
}
