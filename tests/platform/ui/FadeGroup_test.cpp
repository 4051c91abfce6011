/*
 * Checks that an object's effective alpha multiplies the enabled fade groups from the object up
 * through its ancestors, and that an object under no group gets 1. One nested tree is built, then
 * its two groups are changed in turn.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/FadeGroup.h"

using namespace engine;

TEST(FadeGroup, AlphaMultipliesDownNestedGroups) {
  HeadlessRuntime runtime;
  SceneObject& screen = runtime.CreateObject("screen");
  FadeGroup& fader = screen.AddComponent<FadeGroup>();
  fader.SetAlpha(0.5f);
  SceneObject& panel = runtime.CreateObject("panel", &screen);  // no group of its own
  SceneObject& box = runtime.CreateObject("box", &panel);
  FadeGroup& dim = box.AddComponent<FadeGroup>();
  dim.SetAlpha(0.4f);
  SceneObject& label = runtime.CreateObject("label", &box);
  SceneObject& elsewhere = runtime.CreateObject("elsewhere");

  EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(label), 0.2f);
  EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(box), 0.2f);
  // The panel has no group, so it takes the screen's 0.5; the box's group below it does not count.
  EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(panel), 0.5f);
  EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(elsewhere), 1.0f);

  dim.SetEnabled(false);
  EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(label), 0.5f);
  dim.SetEnabled(true);
  fader.SetAlpha(3);  // clamped to 1
  // 1 * 0.4 = 0.4, where an unclamped 3 would give 1.2.
  EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(label), 0.4f);
  fader.SetAlpha(-1);
  EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(label), 0.0f);
}
