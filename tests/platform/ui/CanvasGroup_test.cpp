/*
 * Checks that an object's effective alpha is the product of the enabled groups on itself and its
 * ancestors. A four-level tree with groups on two levels is built once, then the groups are
 * changed and the product is read again.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/CanvasGroup.h"

using namespace engine;

TEST(CanvasGroup, AlphaMultipliesDownNestedGroups) {
  HeadlessRuntime runtime;
  SceneObject& screen = runtime.CreateObject("screen");
  CanvasGroup& fader = screen.AddComponent<CanvasGroup>();
  fader.SetAlpha(0.5f);
  SceneObject& panel = runtime.CreateObject("panel", &screen);  // no group of its own
  SceneObject& box = runtime.CreateObject("box", &panel);
  CanvasGroup& dim = box.AddComponent<CanvasGroup>();
  dim.SetAlpha(0.4f);
  SceneObject& label = runtime.CreateObject("label", &box);
  SceneObject& elsewhere = runtime.CreateObject("elsewhere");

  // 0.5 * 0.4 = 0.2, the same for the box, whose own group counts, and for the label below it.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(label), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(box), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(panel), 0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(elsewhere), 1.0f);

  // A disabled group drops out of the product, leaving the screen's 0.5.
  dim.SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(label), 0.5f);
  dim.SetEnabled(true);
  fader.SetAlpha(3);  // clamped to 1
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(label), 0.4f);
  fader.SetAlpha(-1);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(label), 0.0f);
}
