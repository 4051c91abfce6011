/*
 * Sets up finished matches and checks what the victory and game-over panels then show and how they
 * arrive. The tests do not play: they write the outcome into the level rules, the store and the
 * statistics, then step frames so that the match notices and opens its panel. The expected texts
 * are worked out from the same numbers. The last two tests follow the entrance, the backdrop and
 * the tap guard over time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "match/RecordManager.h"
#include "match/UImanager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/ShareSheetOverlay.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/PanelEntrance.h"
#include "platform/ui/TextLabel.h"
#include "services/ShareButton.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;

// The real match scene's end panels: what they tell once a match ends, and how they arrive.
class MatchPanels : public ::testing::Test {
 protected:
  testsupport::MatchBoot boot;

  UImanager& Hud() const { return boot.Hud(); }
  LevelManager& Rules() const { return boot.Rules(); }
  void Frames(int frames) { boot.runtime.StepFrames(frames, FRAME); }
  // False for a null object too, and for one whose own flag is on while a parent is hidden.
  static bool Shown(const engine::SceneObject* object) { return object && object->ActiveInTree(); }
  static const std::string& TextOf(const engine::TextLabel* label) { return label->Text(); }
  static std::string Plain(int value) { return std::to_string(value); }
  // The dimming a panel stands on: its sibling, shown and hidden with it.
  static engine::SceneObject* BackdropOf(const engine::SceneObject& panel) {
    // The link is by name alone: a panel called "End" needs a sibling called "EndBackdrop", so
    // renaming one means renaming the other.
    return panel.Parent()->FindChild(panel.Name() + "Backdrop");
  }
};

}  // namespace

TEST_F(MatchPanels, VictoryTellsTheRescuedTheCoinsEarnedAndTheRewardAndOffersTheShare) {
  const struct {
    bool completedBefore;
    int coinsInPlay;  // rescues and diamonds while the match ran
  } cases[] = {{false, 240}, {true, 1'350}, {false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coinsInPlay);
    // Set before the match is won, because the reward depends on whether the level had been
    // completed earlier.
    boot.Store().GetLevel(1).isCompleted = c.completedBefore;
    boot.LoadMatch(1);
    // Added after the load, so it counts as earned in this match. With 240 the earned line must
    // read 240, without the reward, which has its own line.
    boot.Store().actualMoney += c.coinsInPlay;
    const int target = Rules().level.pirateTarget;
    // A level won again pays a fifth, in whole coins: a reward of 1004 would give 200.
    const int reward = c.completedBefore ? Rules().levelReward / 5 : Rules().levelReward;
    Rules().pirateRemaining = 0;
    Frames(1);

    ASSERT_TRUE(Hud().victoryPanel->ActiveFlag());
    EXPECT_EQ(TextOf(Hud().victoryRescued), Plain(target));
    EXPECT_EQ(TextOf(Hud().victoryEarned), engine::NumberFormat::Grouped(c.coinsInPlay, engine::Culture::Current()));
    EXPECT_EQ(TextOf(Hud().reward), "+ " + Plain(reward));
    EXPECT_TRUE(Shown(Hud().victoryShare)) << "a finished level is always a record to share";
    EXPECT_EQ(Hud().victoryShare, Hud().victoryPanel->FindChild("ShareButton"));
  }
}

// The victory panel's share button, once the panel takes taps, writes the screen and opens the share sheet.
TEST_F(MatchPanels, TheVictorysShareButtonSharesTheScreen) {
  boot.LoadMatch(1);
  Rules().pirateRemaining = 0;
  Frames(1);
  ASSERT_TRUE(Shown(Hud().victoryShare));
  const std::filesystem::path shot = boot.runtime.Folders().Cache() / ShareButton::FILE_NAME;
  // A picture left by an earlier run would satisfy the check below even if the tap wrote nothing.
  std::filesystem::remove(shot);
  boot.runtime.StepSeconds(1, FRAME);  // past the panel's tap guard
  boot.TapOn(*Hud().victoryShare);
  Frames(2);
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_NE(boot.runtime.FindNamed(engine::ShareSheetOverlay::ROOT_NAME), nullptr);
}

TEST_F(MatchPanels, ALevelsGameOverTellsTheRescuedOutOfTheQuotaAndTheCoinsEarnedWithNoShare) {
  const struct {
    int rescued;
    int coinsInPlay;
  } cases[] = {{0, 0}, {3, 30}, {7, 1'070}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rescued);
    boot.LoadMatch(1);
    Rules().ultimaChance = false;  // straight to the game over
    const int target = Rules().level.pirateTarget;
    // Rescues are told by what is left of the quota: with a target of 20 and 7 rescued, 13 remain
    // and the panel must read "7 / 20".
    Rules().pirateRemaining = target - c.rescued;
    boot.Store().actualMoney += c.coinsInPlay;
    boot.LoseAllLives();

    ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
    EXPECT_EQ(TextOf(Hud().gameoverRescued), Plain(c.rescued) + " / " + Plain(target));
    EXPECT_EQ(TextOf(Hud().gameoverEarned), engine::NumberFormat::Grouped(c.coinsInPlay, engine::Culture::Current()));
    // On a level's panel these parts are absent, not just hidden, so code that uses them has to
    // expect null.
    EXPECT_EQ(Hud().gameoverBest, nullptr);
    EXPECT_EQ(Hud().gameoverPanel->FindChild("ShareButton"), nullptr) << "a lost level sets no record";
    EXPECT_EQ(Hud().gameoverPanel->FindChild("NewBest"), nullptr);
  }
}

TEST_F(MatchPanels, TheMysteryGameOverTellsTheRunAndTheBestAndShowsNewBestAndShareOnlyForANewOne) {
  // Only beating the best counts: 8 after 5 is new, 5 after 5 is a tie and is not. The same holds
  // from zero, where 0 rescued sets no record and 1 does.
  const struct {
    int bestBefore;
    int rescued;
    bool newBest;
  } cases[] = {{5, 8, true}, {5, 5, false}, {5, 3, false}, {0, 0, false}, {0, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rescued) + " after a best of " + std::to_string(c.bestBefore));
    // Written anew for each case, since a new best in the case before may have raised the record.
    boot.Statistics().mysteryRecord = c.bestBefore;
    boot.LoadMystery();
    Rules().ultimaChance = false;
    Rules().pirateTaked = c.rescued;
    Frames(1);  // the record keeper sees the run's count
    boot.LoseAllLives();

    ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
    EXPECT_EQ(TextOf(Hud().gameoverRescued), Plain(c.rescued));
    // A new best replaces the old one on the panel at once: 8 after 5 shows 8, while 3 after 5
    // still shows 5.
    EXPECT_EQ(TextOf(Hud().gameoverBest), Plain(c.newBest ? c.rescued : c.bestBefore));
    EXPECT_EQ(Shown(Hud().newBestBadge), c.newBest);
    EXPECT_EQ(Shown(Hud().gameoverShare), c.newBest);
    EXPECT_EQ(Hud().gameoverShare, Hud().gameoverPanel->FindChild("ShareButton"));
    EXPECT_EQ(Hud().gameoverEarned, nullptr);
  }
}

TEST_F(MatchPanels, EachPanelArrivesOverItsBackdropOnRealTimeEvenWhileTheGameIsFrozen) {
  boot.LoadMatch(1);
  engine::SceneObject& panel = *Hud().victoryPanel;
  ASSERT_NE(BackdropOf(panel), nullptr);
  const engine::SceneObject& backdrop = *BackdropOf(panel);
  EXPECT_FALSE(backdrop.ActiveFlag());
  boot.runtime.SetSpeed(0);  // a video over the game, say
  Rules().pirateRemaining = 0;
  Frames(1);
  // Game time is noted here and must be exactly the same once the entrance is over.
  const double frozenAt = boot.runtime.Time().time;
  ASSERT_TRUE(panel.ActiveFlag());
  EXPECT_TRUE(backdrop.ActiveFlag());
  const auto& entrance = *panel.FindComponent<engine::PanelEntrance>();
  // One frame in, the entrance is under way but not done, so its progress, the panel's scale and
  // the backdrop's opacity all lie below 1.
  EXPECT_LT(entrance.Progress(), 1);
  EXPECT_LT(panel.GetTransform().LocalScale().x, 1);
  EXPECT_LT(engine::FadeGroup::EffectiveAlpha(backdrop), 1);
  // The extra frame makes up for rounding in the summed steps, so the progress can be compared
  // with exactly 1.
  boot.runtime.StepSeconds(engine::PanelEntrance::SECONDS + FRAME, FRAME);
  EXPECT_EQ(entrance.Progress(), 1);
  EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(engine::FadeGroup::EffectiveAlpha(panel), 1);
  EXPECT_FLOAT_EQ(engine::FadeGroup::EffectiveAlpha(backdrop), 1);
  EXPECT_EQ(boot.runtime.Time().time, frozenAt) << "the entrance ran on real time alone";
  panel.SetActive(false);
  EXPECT_FALSE(backdrop.ActiveFlag());
}

TEST_F(MatchPanels, TheTapGuardStillHoldsTheButtonsForHalfASecondAfterTheEntranceIsOver) {
  boot.LoadMatch(1);
  Rules().pirateRemaining = 0;
  Frames(1);
  const engine::SceneObject& next = *Hud().victoryPanel->FindChild("NextButton");
  // The two checks lie on either side of the half second: at 0.4 the entrance is over but the
  // button is still held, and at 0.4 + 0.15 = 0.55 it is free. An entrance longer than 0.4 seconds
  // would fail here.
  boot.runtime.StepSeconds(0.4f, FRAME);
  EXPECT_EQ(Hud().victoryPanel->FindComponent<engine::PanelEntrance>()->Progress(), 1);
  EXPECT_FALSE(engine::FadeGroup::EffectiveInteractable(next));
  boot.runtime.StepSeconds(0.15f, FRAME);
  EXPECT_TRUE(engine::FadeGroup::EffectiveInteractable(next));
}
