/*
 * Runs tweens on scene objects frame by frame and checks their start values, end values and
 * lifetime. A tween is started through a static call naming its object, and stepping the runtime
 * advances it. The runtime's own tween collection is used to count, pause and resume them.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Tweener.h"

using namespace engine;

namespace {
struct ObjectTweens : ::testing::Test {
  HeadlessRuntime runtime{{.online = false}};
  SceneObject& boat = runtime.CreateObject("boat");
};
}  // namespace

TEST_F(ObjectTweens, MoveStartsFromWhereTheObjectIsWhenItsDelayEnds) {
  int completions = 0;
  Tweener::Move(boat, {2, 0, 0}, 1.0f, {.delay = 0.5f, .onComplete = [&] { ++completions; }});
  runtime.Step(0.25f);
  boat.GetTransform().SetPosition({1, 0, 0});  // moved by something else during the delay
  runtime.Step(0.25f);                          // delay over: starts from x = 1
  // Half of the 1 s move: 1 + (2 - 1) * 0.5 = 1.5. A start taken when the tween was created would
  // be 0 and give 1.
  runtime.StepFrames(2, 0.25f);
  EXPECT_NEAR(boat.GetTransform().Position().x, 1.5f, 1e-5);
  // Runs one frame past the end, so a second completion would show in the count.
  runtime.StepFrames(3, 0.25f);
  EXPECT_EQ(boat.GetTransform().Position(), (Vector3{2, 0, 0}));
  EXPECT_EQ(completions, 1);
}

TEST_F(ObjectTweens, OneAxisLeavesTheOthersAndWorksInWorldSpace) {
  SceneObject& parent = runtime.CreateObject("parent");
  parent.GetTransform().SetLocalPosition({0, 10, 0});
  boat.SetParent(&parent);
  boat.GetTransform().SetPosition({3, 10, 0});
  Tweener::MoveY(boat, 12, 0.5f);
  runtime.StepFrames(3, 0.25f);
  EXPECT_EQ(boat.GetTransform().Position(), (Vector3{3, 12, 0}));
  // The target is a world height: 12 less the parent's 10 leaves a local 2.
  EXPECT_EQ(boat.GetTransform().LocalPosition(), (Vector3{3, 2, 0}));
}

TEST_F(ObjectTweens, RotateScaleAndValueReachTheirTargets) {
  // Lies outside the range 5 to 0, so the checks after the first step fail if the callback has not
  // run.
  float seen = -1;
  Tweener::RotateZ(boat, 90, 0.2f, {.ease = Ease::OUT_BACK});
  Tweener::Scale(boat, {-1, 2, 1}, 0.2f);
  Tweener::Value(boat, 5, 0, 0.2f, [&](float v) { seen = v; });
  runtime.Step(0.1f);
  EXPECT_GT(seen, 0);
  EXPECT_LT(seen, 5);
  runtime.Step(0.1f);
  // OUT_BACK swings past its target on the way, but the last frame has to land on it.
  EXPECT_FLOAT_EQ(boat.GetTransform().LocalRotation(), 90);
  EXPECT_EQ(boat.GetTransform().LocalScale(), (Vector3{-1, 2, 1}));
  EXPECT_EQ(seen, 0);
}

TEST_F(ObjectTweens, EndWithTheirObjectOrWhenCancelled) {
  SceneObject& other = runtime.CreateObject("other");
  Tweener::Move(boat, {5, 5, 0}, 1.0f);
  Tweener::Move(other, {5, 5, 0}, 1.0f);
  runtime.Step(0.1f);
  Tweener::Cancel(boat);
  runtime.Destroy(other);
  runtime.Step(0.1f);
  EXPECT_FALSE(Tweener::IsTweening(boat));
  EXPECT_EQ(runtime.Tweens().Count(), 0);
  const Vector3 frozen = boat.GetTransform().Position();
  // A full second, enough for a surviving tween to reach its target.
  runtime.StepFrames(10, 0.1f);
  EXPECT_EQ(boat.GetTransform().Position(), frozen);
}

TEST_F(ObjectTweens, PauseAllFreezesRunningTweensOnly) {
  Tweener::MoveX(boat, 1, 1.0f);
  runtime.StepFrames(2, 0.25f);
  runtime.Tweens().PauseAll();
  SceneObject& popup = runtime.CreateObject("popup");
  // Started after PauseAll, so it runs to its end in two frames while the boat stays at half way.
  Tweener::MoveY(popup, 1, 0.5f);
  runtime.StepFrames(2, 0.25f);
  EXPECT_NEAR(boat.GetTransform().Position().x, 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(popup.GetTransform().Position().y, 1);
  runtime.Tweens().ResumeAll();
  runtime.StepFrames(2, 0.25f);
  EXPECT_FLOAT_EQ(boat.GetTransform().Position().x, 1);
}

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

TEST_F(ObjectTweens, AlphaFadesTheGroupOrTheColourKeepingItsHue) {
  SceneObject& panel = runtime.CreateObject("panel");
  auto& group = panel.AddComponent<FadeGroup>();
  panel.AddComponent<Image>("panel").SetColor({0.2f, 0.4f, 0.6f, 1});
  auto& sprite = boat.AddComponent<Sprite>("boat");
  sprite.SetColor({1, 0, 0, 1});
  Tweener::Alpha(panel, 0, 0.2f);
  Tweener::Alpha(boat, 0.5f, 0.2f);
  runtime.StepFrames(2, 0.1f);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_EQ(panel.FindComponent<Image>()->GetColor().a, 1);  // the group fades, not the image
  EXPECT_EQ(sprite.GetColor(), (Color{1, 0, 0, 0.5f}));
  SceneObject& bare = runtime.CreateObject("bare");
  // There is no group, image or sprite to fade here, so no tween starts and the id returned is 0.
  EXPECT_EQ(Tweener::Alpha(bare, 0, 0.2f), 0u);
}
