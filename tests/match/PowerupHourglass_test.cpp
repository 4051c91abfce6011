#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/PowerupMatch.h"

using namespace brinewick;
using powerupmatch::PowerupMatch;

namespace {

constexpr int SECOND = 4;  // frames of PowerupMatch::FRAME

struct Hourglass : ::testing::Test {
  PowerupMatch match;

  float DefaultClock() const { return match.grid->defaultClockTime; }
};

}  // namespace

TEST_F(Hourglass, SevenSecondsSlowTheClockShowTheIconAndClockAndThenEverythingGoesBack) {
  const float normal = DefaultClock();
  ASSERT_EQ(normal, 1.0f);  // level 1
  ASSERT_EQ(match.rules->clessidraTime, 7);
  const int caughtBefore = Stats::instance->powerupTaked;

  engine::SceneObject& hourglass = match.Catch(PowerupMatch::CLESSIDRA);

  EXPECT_EQ(match.grid->clockTime, 2 * normal);
  EXPECT_TRUE(match.IconShown());
  EXPECT_EQ(match.hud->powerupImage->Picture(), PowerupMatch::CLESSIDRA_SPRITE);
  EXPECT_TRUE(match.ClockShown());
  EXPECT_EQ(AudioManager::instance->pitchSlow, 0.25f);
  EXPECT_EQ(PowerupCountdown::timer, 7.0f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 7.0f);
  EXPECT_EQ(match.Record(PowerupMatch::CLESSIDRA).duration, 7.0f);
  EXPECT_EQ(match.Remaining(PowerupMatch::CLESSIDRA), 7.0f);
  EXPECT_EQ(match.BonusSounds(), 0u);  // the hourglass is silent
  EXPECT_EQ(Stats::instance->powerupTaked, caughtBefore + 1);
  EXPECT_FALSE(hourglass.ActiveFlag());

  match.Frames(1);
  EXPECT_EQ(match.CountdownText(), "7");
  EXPECT_FLOAT_EQ(match.BarFill(), 1 - 6.75f / 7);

  match.Frames(7 * SECOND - 1);  // 7 s played: the times read 0 but nothing has ended yet
  EXPECT_EQ(match.Remaining(PowerupMatch::CLESSIDRA), 0.0f);
  EXPECT_EQ(match.CountdownText(), "0");
  EXPECT_FLOAT_EQ(match.BarFill(), 1);
  EXPECT_EQ(match.grid->clockTime, 2 * normal);
  EXPECT_TRUE(match.ClockShown());

  match.Frames(1);  // the first frame that finds them run out
  EXPECT_EQ(match.grid->clockTime, normal);
  EXPECT_FALSE(match.IconShown());
  EXPECT_EQ(match.hud->powerupImage->Picture(), "");
  EXPECT_FALSE(match.ClockShown());
  EXPECT_EQ(AudioManager::instance->pitchSlow, 0.0f);
  EXPECT_FALSE(match.IsActive(PowerupMatch::CLESSIDRA));
  EXPECT_TRUE(match.controller->keys.empty());
  EXPECT_EQ(PowerupCountdown::timer, 0.0f);
}

TEST_F(Hourglass, TheCountdownTextRoundsHalvesAwayFromZeroAsItRunsDown) {
  match.Catch(PowerupMatch::CLESSIDRA);
  const std::vector<std::pair<int, std::string>> shown{
      {2, "7"},   // 6.5
      {1, "6"},   // 6.25
      {22, "1"},  // 0.75
      {1, "1"},   // 0.5
      {1, "0"},   // 0.25
  };
  for (const auto& [frames, text] : shown) {
    match.Frames(frames);
    EXPECT_EQ(match.CountdownText(), text) << "with " << PowerupCountdown::timeRemaining << " s left";
  }
}

TEST_F(Hourglass, ASecondOneThreeSecondsLaterExtendsTheEntryAndTheCountdownWithoutSlowingFurther) {
  const float normal = DefaultClock();
  match.Catch(PowerupMatch::CLESSIDRA);
  match.Frames(3 * SECOND);
  ASSERT_EQ(match.Remaining(PowerupMatch::CLESSIDRA), 4.0f);

  match.Catch(PowerupMatch::CLESSIDRA, 2);

  EXPECT_EQ(match.Remaining(PowerupMatch::CLESSIDRA), 11.0f);
  EXPECT_EQ(match.controller->activePowerups.size(), 1u);
  EXPECT_EQ(PowerupCountdown::timer, 14.0f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 11.0f);
  EXPECT_EQ(match.grid->clockTime, 2 * normal);
  match.Frames(1);
  EXPECT_FLOAT_EQ(match.BarFill(), 1 - 10.75f / 14);
  EXPECT_EQ(match.CountdownText(), "11");

  match.Frames(11 * SECOND - 1);  // 14 s since the first one
  EXPECT_EQ(match.grid->clockTime, 2 * normal);
  EXPECT_TRUE(match.ClockShown());
  match.Frames(1);
  EXPECT_EQ(match.grid->clockTime, normal);
  EXPECT_FALSE(match.ClockShown());
  EXPECT_FALSE(match.IconShown());
}

TEST_F(Hourglass, NoTimeRunsWhileTheGridIsFrozen) {
  match.Catch(PowerupMatch::CLESSIDRA);
  match.Frames(2 * SECOND);
  const float fill = match.BarFill();
  const std::string text = match.CountdownText();

  MatrixManager::isDeathAnimation = true;  // a shark death, or the revive's resume countdown
  match.Frames(30 * SECOND);
  EXPECT_EQ(match.Remaining(PowerupMatch::CLESSIDRA), 5.0f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 5.0f);
  EXPECT_EQ(PowerupCountdown::timer, 7.0f);
  EXPECT_EQ(match.BarFill(), fill);
  EXPECT_EQ(match.CountdownText(), text);
  EXPECT_TRUE(match.ClockShown());
  EXPECT_EQ(match.grid->clockTime, 2 * DefaultClock());

  MatrixManager::isDeathAnimation = false;
  match.Frames(5 * SECOND);
  EXPECT_TRUE(match.IsActive(PowerupMatch::CLESSIDRA));
  match.Frames(1);
  EXPECT_FALSE(match.IsActive(PowerupMatch::CLESSIDRA));
  EXPECT_FALSE(match.ClockShown());
  EXPECT_EQ(match.grid->clockTime, DefaultClock());
}

TEST_F(Hourglass, TimeKeepsRunningBehindTheEndPanels) {
  struct Case {
    const char* outcome;
    std::function<void(PowerupMatch&)> end;
    std::function<engine::SceneObject*(PowerupMatch&)> panel;
  };
  const std::vector<Case> cases{
      {"victory", [](PowerupMatch& m) { m.rules->pirateRemaining = 0; },
       [](PowerupMatch& m) { return m.hud->victoryPanel; }},
      {"revive offer, then game over", [](PowerupMatch& m) { m.rules->actualLife = 0; },
       [](PowerupMatch& m) { return m.hud->adsPanel; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    PowerupMatch m;
    m.Catch(PowerupMatch::CLESSIDRA);
    m.Frames(SECOND);
    m.grid->timer = 0;  // no tick falls in the one running frame
    m.rules->isGame = true;
    c.end(m);
    m.Frames(1);
    ASSERT_FALSE(m.rules->isGame);
    ASSERT_TRUE(c.panel(m)->ActiveFlag());

    m.Frames(6 * SECOND - 1);
    EXPECT_TRUE(m.IsActive(PowerupMatch::CLESSIDRA));
    m.Frames(1);
    EXPECT_FALSE(m.IsActive(PowerupMatch::CLESSIDRA));
    EXPECT_FALSE(m.ClockShown());
    EXPECT_FALSE(m.IconShown());
    EXPECT_EQ(m.grid->clockTime, m.grid->defaultClockTime);
  }
}

TEST(HourglassMystery, TheSlowDownEndsAtTheShortenedDefault) {
  PowerupMatch match("Mystery");
  const float before = match.grid->defaultClockTime;
  ASSERT_EQ(match.grid->clockTime, before);

  match.Catch(PowerupMatch::CLESSIDRA);
  EXPECT_EQ(match.grid->clockTime, 2 * before);
  match.Frames(7 * SECOND);
  const float doubledNow = match.grid->clockTime;
  EXPECT_LT(doubledNow, 2 * before);  // both values shrink during the slow-down
  match.Frames(1);

  const float shrunk = before - 0.0035f * (7 * SECOND + 1) * PowerupMatch::FRAME;
  EXPECT_NEAR(match.grid->defaultClockTime, shrunk, 1e-4f);
  EXPECT_EQ(match.grid->clockTime, match.grid->defaultClockTime);
  EXPECT_LT(match.grid->clockTime, before);
}

TEST(HourglassCountdown, AGrantFromTheSceneBindingAddsToBothTimes) {
  PowerupMatch match;
  match.countdown->StartClockCountdown(3);
  match.countdown->StartClockCountdown(2.5f);
  EXPECT_EQ(PowerupCountdown::timer, 5.5f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 5.5f);
}

TEST(HourglassCountdown, AReplayStartsWithBothTimesAtZero) {
  PowerupMatch match;
  match.Catch(PowerupMatch::CLESSIDRA);
  match.Frames(SECOND);
  ASSERT_EQ(PowerupCountdown::timeRemaining, 6.0f);

  match.runtime.LoadScene("Game");  // the end panel's replay reloads the scene
  match.runtime.Step(1.0f / 60);
  EXPECT_EQ(PowerupCountdown::timer, 0.0f);
  EXPECT_EQ(PowerupCountdown::timeRemaining, 0.0f);
}
