/*
 * Plays the tutorial scene from its start to the fade into level 1 and checks the script's
 * counter, panels, boats and grid along the way. The fixture owns a run whose taps, presses and
 * waits advance the game frame by frame, and PlayTo brings it to a given value of contatore before
 * a test looks closely at one stretch. PlayTo only goes forward, so calls within a test have to
 * name rising steps. Where something must stay untouched, its value is read first and compared
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/AnimationManager.h"
#include "match/LevelManager.h"
#include "platform/services/AnalyticsNames.h"
#include "platform/ui/TextLabel.h"
#include "tutorial/BehTutorial.h"
#include "tutorial/TutorialRun.h"

using namespace brinewick;
using testsupport::TutorialRun;
using Cells = std::vector<std::string>;

namespace {

// GoogleTest builds a new fixture for each test, so each one begins with a freshly loaded tutorial
// scene.
struct Tutorial : ::testing::Test {
  TutorialRun run;
  MatrixManagerTutorial& Script() const { return run.Script(); }
};

// What the script should look like after each beat of a player's walk through it.
struct Beat {
  const char* what;
  std::function<void(TutorialRun&)> play;
  int contatore;
  bool movable;
  // 0 stands for no panel; with several active, the lowest number counts.
  int shownPanel;
  int playerOnePos;
};

}  // namespace

TEST_F(Tutorial, TapsAndTimeWalkTheScriptThroughAllItsSteps) {
  // The beats share one run, so each starts where the one before ended and their order and waits
  // matter. The fall shows the timing: 3.25 s take in the timed steps at 0.2, 1.2, 2.2 and 3.2 s,
  // and 1.0 s more reaches the call at 4.2 s. The jump is bracketed likewise: nothing has changed
  // after 0.9 s, and 0.2 s later panel 4 is up.
  const Beat beats[] = {
      {"the step at start spawns the pirate", [](TutorialRun&) {}, 1, false, 0, 1},
      {"touches before panel 1 move nothing", [](TutorialRun& r) { r.Tap(true); r.Tap(false); }, 1, false, 0, 1},
      {"panel 1 is still due at 3.9 s", [](TutorialRun& r) { r.Wait(3.9 - r.boot.SinceLoad()); }, 1, false, 0, 1},
      {"panel 1 shows at 4 s", [](TutorialRun& r) { r.Wait(0.2); }, 1, false, 1, 1},
      {"panel 1's control frees the boats", [](TutorialRun& r) { r.Press(1); }, 2, true, 2, 1},
      {"going left first starts nothing", [](TutorialRun& r) { r.Tap(false); }, 2, true, 2, 0},
      {"the first boat under the pirate", [](TutorialRun& r) { r.Tap(true); r.Tap(true); }, 3, false, 0, 2},
      {"taps while it falls move nothing", [](TutorialRun& r) { r.Tap(false); }, 3, false, 0, 2},
      {"the fourth timed step lands it", [](TutorialRun& r) { r.Wait(3.25); }, 4, false, 0, 2},
      {"the next timer call shows panel 3", [](TutorialRun& r) { r.Wait(1.0); }, 5, true, 3, 2},
      {"passing column 1 unloads nothing", [](TutorialRun& r) { r.Tap(false); r.Wait(1.2); }, 5, true, 3, 1},
      {"the left shore starts the jump", [](TutorialRun& r) { r.Tap(false); r.Wait(0.9); }, 5, true, 3, 0},
      {"the jump's end shows panel 4", [](TutorialRun& r) { r.Wait(0.2); }, 6, false, 4, 0},
      {"panel 4's control brings the diamond", [](TutorialRun& r) { r.Press(4); }, 8, true, 5, 0},
      {"the left shore again unloads nothing", [](TutorialRun& r) { r.Tap(false); r.Wait(1.2); }, 8, true, 5, 0},
      {"the second boat under the diamond", [](TutorialRun& r) { r.Tap(true); }, 9, false, 5, 1},
      {"the fourth timed step catches it", [](TutorialRun& r) { r.Wait(3.25); }, 10, false, 6, 1},
      {"the next timer call stops the clock", [](TutorialRun& r) { r.Wait(1.0); }, 11, false, 6, 1},
      {"nothing more happens by itself", [](TutorialRun& r) { r.Wait(3.0); }, 11, false, 6, 1},
  };
  for (const Beat& beat : beats) {
    beat.play(run);
    // Names the beat in failure messages, as the expectations below are the same lines for every
    // beat.
    SCOPED_TRACE(beat.what);
    EXPECT_EQ(Script().contatore, beat.contatore);
    EXPECT_EQ(MatrixManagerTutorial::canMovePlayer, beat.movable);
    EXPECT_EQ(run.ShownPanel(), beat.shownPanel);
    EXPECT_EQ(run.Boats().playerOnePos, beat.playerOnePos);
  }
}

TEST_F(Tutorial, ThePirateAndTheDiamondFallOnlyWhileTheScriptRunsTheClock) {
  EXPECT_EQ(run.boot.Cells(), (Cells{".P..", "....", "....", "....", "...."}));
  run.PlayTo(2);
  run.Wait(5.0);  // no clock of its own: the pirate waits in the spawn row
  EXPECT_EQ(run.boot.Cells(), (Cells{".P..", "....", "....", "....", "...."}));
  // The two right taps in here bring the first boat under the pirate, which starts the fall.
  run.PlayTo(3);
  run.Wait(2.25);  // the timed steps at 0.2 s, 1.2 s and 2.2 s
  // Three timed steps, one row each: from row 0 to row 3, one above the bottom.
  EXPECT_EQ(run.boot.Cells(), (Cells{"....", "....", "....", ".P..", "...."}));
  run.PlayTo(8);
  EXPECT_EQ(run.boot.Cells(), (Cells{"...D", "....", "....", "....", "...."}));
  // The diamond is in the grid, but its clock is idle until the second boat is under it.
  EXPECT_EQ(Script().passaggiClock, -1);
  run.PlayTo(9);
  EXPECT_EQ(Script().passaggiClock, 3);
}

TEST_F(Tutorial, ThePirateAlwaysLandsInTheFirstBoatWhateverIsTapped) {
  const struct {
    const char* taps;
    std::vector<bool> right;
  } cases[] = {{"none", {}}, {"left", {false, false, false}}, {"right", {true, true, true}},
               {"both", {false, true, false, true, false, true}}};
  // Each case gets its own run, since the pirate falls once per walk.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taps);
    TutorialRun fresh;
    fresh.PlayTo(3);
    // All taps end before the landing at about 3.2 s: the longest case, six taps with 0.4 s after
    // each, takes about 2.5 s.
    for (bool right : c.right) {
      fresh.Tap(right);
      fresh.Wait(0.4);
    }
    // Step 5 lies past the landing at step 4, so the boarding counts are final here.
    fresh.PlayTo(5);
    EXPECT_EQ(fresh.Boats().onBoardOne, 1);
    EXPECT_EQ(fresh.Boats().onBoardTwo, 0);
    EXPECT_FALSE(MatrixManager::isDeathAnimation);
    EXPECT_FALSE(fresh.boot.runtime.FindComponentInScene<AnimationManager>()->isSharkDeath);
    EXPECT_EQ(fresh.boot.Statistics().pirateDead, 0);
  }
}

TEST_F(Tutorial, TheLeftShoreJumpGrantsNothingAndShowsPanel4AboutASecondLater) {
  run.PlayTo(5);
  const auto coins = run.boot.Store().actualMoney;
  const auto saved = run.boot.Statistics().pirateSaved;
  const auto shoreSounds = run.boot.Played(SFX::SHORE);
  // Two taps take the first boat from position 2 through 1 to the left shore at 0.
  run.Tap(false);
  run.Tap(false);
  // Read after the second tap's frame, so the measured second starts at the shore and not at the
  // first tap.
  const double reached = run.boot.SinceLoad();
  while (Script().contatore == 5) run.Step();
  EXPECT_NEAR(run.boot.SinceLoad() - reached, 1.0, 2 * TutorialRun::FRAME);
  EXPECT_TRUE(Script().pannello4->ActiveFlag());
  EXPECT_FALSE(Script().pannello3->ActiveFlag());
  EXPECT_EQ(run.Boats().onBoardOne, 0);
  EXPECT_EQ(run.boot.Store().actualMoney, coins);
  EXPECT_EQ(run.boot.Statistics().pirateSaved, saved);
  EXPECT_EQ(run.boot.Played(SFX::SHORE), shoreSounds);
}

TEST_F(Tutorial, TheDiamondIsCaughtAndRemovedInTheStepThatBringsItToTheBottomRow) {
  run.PlayTo(9);
  const auto coins = run.boot.Store().actualMoney;
  const auto taken = run.boot.Statistics().powerupTaked;
  // The score is checked before every frame, so the one that ends the loop is also the first that
  // may show it. Everything below is then read in that same frame, with no further step in
  // between.
  while (Script().contatore == 9) {
    EXPECT_FALSE(Script().scoreObject->ActiveFlag());
    run.Step();
  }
  EXPECT_EQ(Script().contatore, 10);
  EXPECT_EQ(run.boot.Cells(), (Cells{"....", "....", "....", "....", "...."}));
  // A removed diamond may still be found in the scene, so being inactive or waiting for
  // destruction both count as gone.
  for (BehTutorial* diamond : run.boot.runtime.FindComponentsInScene<BehTutorial>()) {
    EXPECT_TRUE(!diamond->Object().ActiveFlag() || diamond->Object().IsDestroyPending());
  }
  EXPECT_TRUE(Script().scoreObject->ActiveFlag());
  // The amount is only displayed: the stored coins below stay as they were.
  EXPECT_EQ(Script().moneyText->Text(), "1.000");
  EXPECT_FALSE(Script().pannello5->ActiveFlag());
  EXPECT_TRUE(Script().pannello6->ActiveFlag());
  EXPECT_EQ(run.Boats().onBoardTwo, 0);
  EXPECT_EQ(run.boot.Store().actualMoney, coins);
  EXPECT_EQ(run.boot.Statistics().powerupTaked, taken);
}

TEST_F(Tutorial, Panel6sControlFadesToLevel1AndReportsTheTutorial) {
  // A level other than 1, so that the 1 expected below has to come from pressing the control.
  run.boot.Store().actualLevel = 4;
  run.PlayTo(11);
  run.Press(6);
  EXPECT_EQ(run.boot.Store().actualLevel, 1);
  const std::vector<std::string> events = run.EventNames();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), engine::AnalyticsNames::TUTORIAL_COMPLETION);
  EXPECT_EQ(run.boot.runtime.ActiveSceneName(), "Tutorial");  // fading out first
  // The frame limit lets a fade that never ends fail the expectation below instead of looping
  // forever.
  for (int frame = 0; frame < 120 && run.boot.runtime.ActiveSceneName() == "Tutorial"; ++frame) {
    run.boot.Frames(1);
  }
  EXPECT_EQ(run.boot.runtime.ActiveSceneName(), "Game");
  EXPECT_EQ(LevelManager::link->GetLevel().num, 1);
}

TEST_F(Tutorial, TheSceneBoundExtrasClickAndAddAPirateOutsideTheGrid) {
  const auto clicks = run.boot.Played(SFX::DEFAULTBUTTON);
  run.PlayTo(2);
  EXPECT_EQ(run.boot.Played(SFX::DEFAULTBUTTON), clicks + 1);  // panel 1's control
  const std::size_t pirates = Script().folder->ChildCount();
  const Cells cells = run.boot.Cells();
  // Called directly, as a scene binding would: the new pirate becomes a child of the folder while
  // the grid's cells stay the same.
  Script().Tutorial();
  EXPECT_EQ(Script().folder->ChildCount(), pirates + 1);
  EXPECT_EQ(run.boot.Cells(), cells);
}
