#include <gtest/gtest.h>

#include <algorithm>

#include "match/AnimationManager.h"
#include "match/SharkEnableColor.h"
#include "match/UImanager.h"
#include "platform/ui/Sprite.h"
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

namespace {

// Taps low on the screen: the left or the right half.
void TapHalf(MatchBoot& boot, char half) { boot.runtime.Tap(half == 'L' ? 100.0f : 980.0f, 300); }

}  // namespace

// Rescues that pile up between two end checks take the count below 0: the level is won all the same.
TEST(MatchRules, VictoryComesWhenRescuesBetweenTwoChecksOvershootTheQuota) {
  struct Case {
    const char* name;
    int startPos;  // boat "One"'s slot when the passengers board
    // 'T' a tick, 'L' / 'R' a tap on a half; the taps of a run share one frame.
    const char* moves;
  };
  for (const Case& c : {Case{"three taps in one frame", 1, "LRR"}, Case{"a tick, then two taps", 0, "TRR"}}) {
    SCOPED_TRACE(c.name);
    MatchBoot boot;
    boot.LoadMatch(1);
    if (c.startPos == 0) {
      TapHalf(boot, 'L');
      boot.Frames(1);
    }
    boot.Boats().AddPirateOnBoard("One");
    boot.Boats().AddPirateOnBoard("Two");
    boot.Rules().pirateRemaining = 1;
    for (const char* move = c.moves; *move; ++move) {
      if (*move == 'T') {
        boot.NextTick();
      } else {
        TapHalf(boot, *move);
      }
    }
    boot.Frames(1);
    EXPECT_EQ(boot.Rules().pirateRemaining, -1);
    EXPECT_FALSE(boot.Rules().isGame);
    EXPECT_TRUE(boot.Hud().victoryPanel->ActiveFlag());
    EXPECT_TRUE(boot.Store().GetLevel(1).isCompleted);
  }
}

// The last rescue and a lost pirate in the same tick: the victory panel opens while the shark has just
// started; it must not stay frozen, coloured and holding the match behind the panel.
TEST(MatchRules, APirateLostInTheWinningTickLeavesNoSharkAndNoFreezeBehindTheVictoryPanel) {
  MatchBoot boot;
  boot.LoadMatch(1);
  TapHalf(boot, 'L');  // boat "One" at the left shore: nothing is under it
  boot.Frames(1);
  boot.Boats().AddPirateOnBoard("One");  // ready to jump at the next tick
  boot.Rules().pirateRemaining = 1;
  MatrixManager& grid = boot.Grid();
  grid.matrix[3][1] = &boot.runtime.CopyTemplate(grid.row4[1], grid.folder);  // lands in column 1 and is lost
  boot.ScriptPirate(2);
  boot.NextTick();
  ASSERT_EQ(boot.Rules().pirateRemaining, 0);
  ASSERT_TRUE(MatrixManager::isDeathAnimation);

  boot.RunTo(boot.SinceLoad() + 5, 1.0f / 60);
  EXPECT_TRUE(boot.Hud().victoryPanel->ActiveFlag());
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
  const AnimationManager& animations = *boot.runtime.FindComponentInScene<AnimationManager>();
  int sharksShown = 0;
  for (const SharkEnableColor* frame : animations.shark) {
    sharksShown += frame->IsShown() ? 1 : 0;
    EXPECT_EQ(frame->spriteRenderer->Picture(), frame->sepiaSprite);
  }
  EXPECT_EQ(sharksShown, 1);
  for (const engine::SceneObject* place : animations.manInSea) EXPECT_FALSE(place->ActiveFlag());
  EXPECT_EQ(boot.Played(SFX::SHARK), 0u);  // ended at once, not played on behind the panel
}
