/*
 * Follows the hourglass power-up through its whole life in a real match scene. A catch doubles the
 * grid's clock time, shows the icon and the clock, and starts two times that must run down
 * together: the controller's active entry and the static pair in PowerupCountdown. Tests step time
 * in quarter seconds and look at the last frame before the end and the first one after it, also
 * with a second catch, a frozen grid, an end panel or a replay in between. The fixture keeps the
 * match off, and tests that need the rules to react switch it on for one frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "match/PowerupCountdown.h"
#include "match/PowerupType.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 0.25f;  // exact in binary, so times add up without drift
constexpr int SECOND = 4;       // frames
constexpr int CLESSIDRA = KindIndex(PowerupType::CLESSIDRA);

// The hourglass, worth 7 s, in a real match scene whose grid never ticks: the power-ups are caught by hand.
struct Hourglass : ::testing::Test {
  testsupport::MatchBoot boot;

  Hourglass() {
    // The perk value is written before the scene loads, so the rules come up with a clessidraTime
    // of 7, as the first test asserts.
    boot.Store().GetPerksData(PerkType::CLESSIDRA).actualSkillValue = 7;
    Load("Game");
  }
  void Load(const std::string& scene) {
    scene == "Game" ? boot.LoadMatch(1) : boot.LoadMystery();
    boot.Rules().isGame = false;
  }
  void Frames(int count) { boot.runtime.StepFrames(count, FRAME); }

  MatrixManager& Grid() const { return boot.Grid(); }
  UImanager& Hud() const { return boot.Hud(); }
  // Looked up on each call because some tests load a second scene, after which a stored pointer
  // would refer to the old one.
  PowerupCountdown& Countdown() const { return *boot.runtime.FindComponentInScene<PowerupCountdown>(); }
  float DefaultClock() const { return Grid().defaultClockTime; }
  bool ClockShown() const { return Countdown().clockObject->ActiveFlag(); }
  bool IconShown() const { return Hud().powerupImage->Object().ActiveFlag(); }
  const std::string& CountdownText() const { return Countdown().countdownNumber->Text(); }
  float BarFill() const { return Countdown().clockLoadingBar->FillAmount(); }
  // Only -1 means there is no entry. A remaining time of 0 still counts as active, for one more
  // frame.
  bool IsActive() const { return boot.Remaining(CLESSIDRA) != -1; }
};

}  // namespace

TEST_F(Hourglass, SevenSecondsSlowTheClockShowTheIconAndClockAndThenEverythingGoesBack) {
  const float normal = DefaultClock();
  ASSERT_EQ(normal, 1.0f);  // level 1
  ASSERT_EQ(boot.Rules().clessidraTime, 7);
  const int caughtBefore = Stats::instance->powerupTaked;

  engine::SceneObject& hourglass = boot.Catch(CLESSIDRA);

  EXPECT_EQ(Grid().clockTime, 2 * normal);
  EXPECT_TRUE(IconShown());
  EXPECT_EQ(Hud().powerupImage->Picture(), "powerup_clessidra");
  EXPECT_TRUE(ClockShown());
  EXPECT_EQ(AudioManager::instance->pitchSlow, 0.25f);
  EXPECT_EQ(PowerupCountdown::timer, 7.0f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 7.0f);
  EXPECT_EQ(boot.Powerups().powerups[CLESSIDRA].duration, 7.0f);
  EXPECT_EQ(boot.Remaining(CLESSIDRA), 7.0f);
  EXPECT_EQ(boot.Played(SFX::BONUS), 0u);  // the hourglass is silent
  EXPECT_EQ(Stats::instance->powerupTaked, caughtBefore + 1);
  EXPECT_FALSE(hourglass.ActiveFlag());

  Frames(1);
  EXPECT_EQ(CountdownText(), "7");
  EXPECT_FLOAT_EQ(BarFill(), 1 - 6.75f / 7);

  Frames(7 * SECOND - 1);  // 7 s played: the times read 0 but nothing has ended yet
  EXPECT_EQ(boot.Remaining(CLESSIDRA), 0.0f);
  EXPECT_EQ(CountdownText(), "0");
  EXPECT_FLOAT_EQ(BarFill(), 1);
  EXPECT_EQ(Grid().clockTime, 2 * normal);
  EXPECT_TRUE(ClockShown());

  Frames(1);  // the first frame that finds them run out
  EXPECT_EQ(Grid().clockTime, normal);
  EXPECT_FALSE(IconShown());
  EXPECT_EQ(Hud().powerupImage->Picture(), "");
  EXPECT_FALSE(ClockShown());
  EXPECT_EQ(AudioManager::instance->pitchSlow, 0.0f);
  EXPECT_FALSE(IsActive());
  EXPECT_TRUE(boot.Powerups().keys.empty());
  EXPECT_EQ(PowerupCountdown::timer, 0.0f);
}

TEST_F(Hourglass, TheCountdownTextRoundsHalvesAwayFromZeroAsItRunsDown) {
  boot.Catch(CLESSIDRA);
  // The frame counts add up: 2 frames leave 6.5 s, 3 leave 6.25, 25 leave 0.75, 26 leave 0.5 and
  // 27 leave 0.25. The halves are the telling cases, since rounding to even would show 6.5 as "6"
  // and 0.5 as "0".
  const std::vector<std::pair<int, std::string>> shown{
      {2, "7"},   // 6.5
      {1, "6"},   // 6.25
      {22, "1"},  // 0.75
      {1, "1"},   // 0.5
      {1, "0"},   // 0.25
  };
  for (const auto& [frames, text] : shown) {
    Frames(frames);
    EXPECT_EQ(CountdownText(), text) << "with " << PowerupCountdown::timeRemaining << " s left";
  }
}

TEST_F(Hourglass, ASecondOneThreeSecondsLaterExtendsTheEntryAndTheCountdownWithoutSlowingFurther) {
  const float normal = DefaultClock();
  boot.Catch(CLESSIDRA);
  Frames(3 * SECOND);
  ASSERT_EQ(boot.Remaining(CLESSIDRA), 4.0f);

  boot.Catch(CLESSIDRA, 2);

  // Of the first 7 s, 4 are left, and 7 more make 11. The countdown's timer is the total granted,
  // 7 + 7 = 14, and the bar is measured against it: one frame later it is filled to 1 - 10.75 /
  // 14, about 0.23. The clock time stays at twice the default and is not doubled again.
  EXPECT_EQ(boot.Remaining(CLESSIDRA), 11.0f);
  EXPECT_EQ(boot.Powerups().activePowerups.size(), 1u);
  EXPECT_EQ(PowerupCountdown::timer, 14.0f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 11.0f);
  EXPECT_EQ(Grid().clockTime, 2 * normal);
  Frames(1);
  EXPECT_FLOAT_EQ(BarFill(), 1 - 10.75f / 14);
  EXPECT_EQ(CountdownText(), "11");

  Frames(11 * SECOND - 1);  // 14 s since the first one
  EXPECT_EQ(Grid().clockTime, 2 * normal);
  EXPECT_TRUE(ClockShown());
  Frames(1);
  EXPECT_EQ(Grid().clockTime, normal);
  EXPECT_FALSE(ClockShown());
  EXPECT_FALSE(IconShown());
}

TEST_F(Hourglass, NoTimeRunsWhileTheGridIsFrozen) {
  boot.Catch(CLESSIDRA);
  Frames(2 * SECOND);
  const float fill = BarFill();
  const std::string text = CountdownText();

  MatrixManager::isDeathAnimation = true;  // a shark death, or the revive's resume countdown
  Frames(30 * SECOND);
  EXPECT_EQ(boot.Remaining(CLESSIDRA), 5.0f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 5.0f);
  EXPECT_EQ(PowerupCountdown::timer, 7.0f);
  EXPECT_EQ(BarFill(), fill);
  EXPECT_EQ(CountdownText(), text);
  EXPECT_TRUE(ClockShown());
  EXPECT_EQ(Grid().clockTime, 2 * DefaultClock());

  MatrixManager::isDeathAnimation = false;
  // The 5 s left take exactly 20 frames to reach 0, and the next frame ends the entry.
  Frames(5 * SECOND);
  EXPECT_TRUE(IsActive());
  Frames(1);
  EXPECT_FALSE(IsActive());
  EXPECT_FALSE(ClockShown());
  EXPECT_EQ(Grid().clockTime, DefaultClock());
}

TEST_F(Hourglass, TimeKeepsRunningBehindTheEndPanels) {
  struct Case {
    const char* outcome;
    void (*end)(LevelManager&);
    engine::SceneObject* UImanager::*panel;
  };
  const Case cases[] = {
      {"victory", [](LevelManager& rules) { rules.pirateRemaining = 0; }, &UImanager::victoryPanel},
      {"revive offer, then game over", [](LevelManager& rules) { rules.actualLife = 0; }, &UImanager::adsPanel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    Load("Game");
    boot.Catch(CLESSIDRA);
    Frames(SECOND);
    Grid().timer = 0;  // no tick falls in the one running frame
    // The rules only notice the end of a match while it runs, so it is switched on for a single
    // frame. That frame uses up hourglass time too: 4 + 1 + 23 frames make the full 7 s, and the
    // one after ends it.
    boot.Rules().isGame = true;
    c.end(boot.Rules());
    Frames(1);
    ASSERT_FALSE(boot.Rules().isGame);
    ASSERT_TRUE((Hud().*c.panel)->ActiveFlag());

    Frames(6 * SECOND - 1);
    EXPECT_TRUE(IsActive());
    Frames(1);
    EXPECT_FALSE(IsActive());
    EXPECT_FALSE(ClockShown());
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(Grid().clockTime, Grid().defaultClockTime);
  }
}

TEST_F(Hourglass, InTheMysteryTheSlowDownEndsAtTheShortenedDefault) {
  Load("Mystery");
  const float before = Grid().defaultClockTime;
  ASSERT_EQ(Grid().clockTime, before);

  boot.Catch(CLESSIDRA);
  EXPECT_EQ(Grid().clockTime, 2 * before);
  Frames(7 * SECOND);
  const float doubledNow = Grid().clockTime;
  EXPECT_LT(doubledNow, 2 * before);  // both values shrink during the slow-down
  Frames(1);

  // The default loses 0.0035 per second. The 28 frames of the slow-down and the one that ends it
  // make 7.25 s, a loss of about 0.0254. The clock must return to this current default, not to the
  // value it had at the catch.
  const float shrunk = before - 0.0035f * (7 * SECOND + 1) * FRAME;
  EXPECT_NEAR(Grid().defaultClockTime, shrunk, 1e-4f);
  EXPECT_EQ(Grid().clockTime, Grid().defaultClockTime);
  EXPECT_LT(Grid().clockTime, before);
}

TEST_F(Hourglass, AGrantFromTheSceneBindingAddsToBothTimes) {
  Countdown().StartClockCountdown(3);
  Countdown().StartClockCountdown(2.5f);
  EXPECT_EQ(PowerupCountdown::timer, 5.5f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 5.5f);
}

TEST_F(Hourglass, AReplayStartsWithBothTimesAtZero) {
  boot.Catch(CLESSIDRA);
  Frames(SECOND);
  ASSERT_EQ(PowerupCountdown::timeRemaining, 6.0f);

  Grid().timer = 0;
  boot.Rules().isGame = true;
  boot.Rules().pirateRemaining = 0;
  Frames(1);
  boot.TapOn(*Hud().victoryPanel->FindChild("RestartButton"));
  boot.Frames(2);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Game");
  // Both times are static and would survive the change of scene, so the new match has to set them
  // back to 0 itself.
  EXPECT_EQ(PowerupCountdown::timer, 0.0f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 0.0f);
}
