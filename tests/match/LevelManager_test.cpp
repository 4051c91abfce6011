#include <gtest/gtest.h>

#include <algorithm>

#include "match/UImanager.h"
#include "platform/files/FileIo.h"
#include "platform/scene/SceneObject.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using testsupport::MatchBoot;

TEST(MatchRules, SetUpFromTheLevelAndThePerks) {
  struct Case {
    float life, multiplier, diamond;
    int valueForPirate;
    int expectedLives, expectedCoins;
    float expectedOdds;
  };
  for (const Case& c : {Case{2.0f, 1.0f, 0.5f, 7, 2, 7, 0}, Case{3.0f, 1.2f, 2.5f, 10, 3, 12, 2},
                        Case{3.9f, 1.0f, 1.5f, 10, 3, 10, 1}}) {
    MatchBoot boot;
    boot.Store().GetPerksData(PerkType::LIFE).actualSkillValue = c.life;
    boot.Store().GetPerksData(PerkType::MULTIPLIER).actualSkillValue = c.multiplier;
    boot.Store().GetPerksData(PerkType::DIAMOND).actualSkillValue = c.diamond;
    boot.Store().levels[2].valueForPirate = c.valueForPirate;
    const int played = boot.Statistics().matchPlayed;
    boot.LoadMatch(3);
    LevelManager& rules = boot.Rules();
    EXPECT_EQ(rules.actualLife, c.expectedLives);
    EXPECT_EQ(rules.maxLife, c.expectedLives);
    EXPECT_EQ(rules.valueForPirate, c.expectedCoins);
    EXPECT_EQ(rules.diamondOdds, c.expectedOdds);
    EXPECT_EQ(rules.pirateRemaining, boot.table.levels[2].pirateTarget);
    EXPECT_EQ(rules.gameMode, "Game");
    EXPECT_EQ(boot.Statistics().matchPlayed, played + 1);
  }
}

TEST(MatchRules, VictoryPaysTheFullRewardOnceThenAFifth) {
  MatchBoot boot;
  boot.Store().levels[0].reward = 999;
  for (int round = 0; round < 2; ++round) {
    boot.LoadMatch(1);
    const int coins = boot.Store().actualMoney;
    boot.Rules().pirateRemaining = 0;
    boot.Frames(1);
    EXPECT_FALSE(boot.Rules().isGame);
    EXPECT_EQ(boot.Store().actualMoney, coins + (round == 0 ? 999 : 199));
    EXPECT_TRUE(boot.Store().GetLevel(1).isCompleted);
    EXPECT_TRUE(boot.Store().GetLevel(2).isUnlocked);
    EXPECT_TRUE(UImanager::link->victoryPanel->ActiveFlag());
  }
  const auto analytics = engine::FileIo::Read(boot.runtime.Folders().Data() / "analytics.jsonl");
  ASSERT_TRUE(analytics);
  EXPECT_EQ(std::count(analytics->begin(), analytics->end(), '\n') >= 2, true);
}

TEST(MatchRules, LivesRunningOutWaitForTheSharkThenOfferARevivalOnce) {
  MatchBoot boot;
  boot.LoadMatch(1);
  LevelManager& rules = boot.Rules();
  rules.RemoveLife();
  rules.RemoveLife();
  rules.RemoveLife();  // at 0 it changes nothing
  EXPECT_EQ(rules.actualLife, 0);
  MatrixManager::isDeathAnimation = true;
  boot.Frames(5);
  EXPECT_TRUE(rules.isGame);  // the end check waits for the animation
  MatrixManager::isDeathAnimation = false;
  boot.Frames(1);
  EXPECT_FALSE(rules.isGame);
  EXPECT_FALSE(rules.ultimaChance);
  EXPECT_TRUE(UImanager::link->adsPanel->ActiveFlag());

  rules.ReviveLife();
  EXPECT_EQ(rules.actualLife, rules.maxLife);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  MatrixManager::isDeathAnimation = false;
  rules.RemoveLife();
  rules.RemoveLife();
  boot.Frames(1);
  EXPECT_TRUE(UImanager::link->gameoverPanel->ActiveFlag());  // the second time: no offer
}

TEST(MatchRules, TheMysteryModeHasNoVictoryAndCountsRescues) {
  MatchBoot boot;
  boot.LoadMystery();
  LevelManager& rules = boot.Rules();
  EXPECT_EQ(rules.gameMode, "Mystery");
  rules.pirateRemaining = 0;
  boot.Frames(1);
  EXPECT_TRUE(rules.isGame);
  rules.AddPiratesRescued();
  EXPECT_EQ(rules.pirateTaked, 1);
  EXPECT_EQ(rules.pirateRemaining, 0);
}

TEST(MatchRules, ReloadingTheMatchLeavesNothingBehind) {
  MatchBoot boot;
  boot.LoadMatch(1, false);
  struct Load {
    std::size_t objects, routines, timers;
    int tweens;
    bool operator==(const Load&) const = default;
  };
  auto measure = [&] {
    return Load{boot.runtime.LiveObjectCount(), boot.runtime.Routines().Count(), boot.runtime.Timers().Count(),
                boot.runtime.Tweens().Count()};
  };
  const Load fresh = measure();
  for (int replay = 0; replay < 5; ++replay) {
    boot.runtime.StepSeconds(4, 1.0f / 60);  // play a little: pirates, popups, blinks
    UImanager::link->RestartLevel();
    boot.Frames(1);
    EXPECT_EQ(measure(), fresh) << "replay " << replay;
  }
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Game");
}
