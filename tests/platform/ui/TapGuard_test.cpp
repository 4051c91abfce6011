/*
 * Shows and hides a guarded panel on a headless clock and tries a button under it shortly before
 * and shortly after the guard's half second is over. Time advances through StepSeconds in steps of
 * 0.05 s, so the tries fall at the same moments in each run.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapGuard.h"

using namespace engine;

TEST(TapGuard, ButtonsUnderItRefuseClicksForAMomentEachTimeItIsShown) {
  HeadlessRuntime runtime;
  SceneObject& panel = runtime.CreateObject("panel");
  // Hidden before the guard is added, so that the loop's SetActive is its first showing.
  panel.SetActive(false);
  panel.AddComponent<TapGuard>(0.5f);
  Button& button = runtime.CreateObject("button", &panel).AddComponent<Button>();
  int clicks = 0;
  button.AddClickHandler(button, [&clicks] { ++clicks; });

  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing == 0 ? "first shown" : "shown again");
    panel.SetActive(true);
    EXPECT_FALSE(button.Click());
    runtime.StepSeconds(0.45f, 0.05f);
    EXPECT_FALSE(button.Click());
    // The tries come 0.45 s and 0.55 s after the showing, one step to either side of 0.5, so
    // rounding in the summed steps does not decide the result.
    runtime.StepSeconds(0.1f, 0.05f);
    EXPECT_TRUE(button.Click());
    panel.SetActive(false);
    runtime.StepSeconds(0.1f, 0.05f);
  }
  EXPECT_EQ(clicks, 2);
}

TEST(TapGuard, HidingItBeforeTheMomentEndsStartsTheWaitAfreshNextTime) {
  HeadlessRuntime runtime;
  SceneObject& panel = runtime.CreateObject("panel");
  panel.AddComponent<TapGuard>(0.5f);
  Button& button = runtime.CreateObject("button", &panel).AddComponent<Button>();
  runtime.StepSeconds(0.3f, 0.05f);
  panel.SetActive(false);
  runtime.StepSeconds(0.3f, 0.05f);  // the first wait would have ended here
  panel.SetActive(true);
  // The panel has now been visible for 0.6 s in two parts. A guard that carried the first part
  // over would be finished, while one that starts afresh needs the further 0.25 s.
  runtime.StepSeconds(0.3f, 0.05f);
  EXPECT_FALSE(button.Click());
  runtime.StepSeconds(0.25f, 0.05f);
  EXPECT_TRUE(button.Click());
}
