/*
 * Plays the end of a match through taps on the revive offer and the game-over panel.
 * WaitForTheOffer lets level 1 run out of lives until the offer counts down; from there the tests
 * watch the video, close it early or decline, and the last two go on to the game-over buttons.
 * Frames are stepped after the taps so that the runtime can act on them before the checks.
 */
#include <gtest/gtest.h>

#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/UImanager.h"
#include "platform/sdk/LocalAdvertising.h"
#include "services/AdsManager.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// The real match scene's end panels, worked the way a player works them: by taps on their buttons.
class MatchPanelTaps : public ::testing::Test {
 protected:
  testsupport::MatchBoot boot;

  UImanager& Hud() const { return boot.Hud(); }
  engine::LocalAdvertising& Ads() { return boot.runtime.LocalAds(); }
  engine::SceneObject& Button(engine::SceneObject* panel, const char* name) const { return *panel->FindChild(name); }

  // Level 1 played by nobody until every life is gone and the revive offer counts down.
  void WaitForTheOffer() {
    boot.LoadMatch(1);
    // Bounded at 120 * 60 = 7200 frames, so a match that never reaches the offer fails at the
    // assertion below and does not hang.
    for (int frame = 0; frame < 120 * 60 && !Hud().isCountdownAds; ++frame) boot.Frames(1);
    ASSERT_TRUE(Hud().isCountdownAds);
    ASSERT_TRUE(Ads().IsReady(AdsManager::RewardVideo));
  }
};

}  // namespace

TEST_F(MatchPanelTaps, WatchingTheWholeVideoRevivesAndTheResumeButtonCountsTheMatchBackIn) {
  Ads().SetVideoSeconds(1);
  WaitForTheOffer();
  boot.TapOn(Button(Hud().adsPanel, "VideoButton"));
  boot.Frames(1);
  ASSERT_TRUE(Ads().ShowingVideo().has_value());

  // 1.2 seconds of frames outlast the one-second video, so it ends by itself without a tap on its
  // close button.
  boot.runtime.StepSeconds(1.2f, 1.0f / 60);
  ASSERT_FALSE(Ads().ShowingVideo().has_value());
  EXPECT_EQ(boot.Rules().actualLife, boot.Rules().maxLife);
  ASSERT_TRUE(Hud().returnLifeButton->ActiveFlag());

  boot.TapOn(*Hud().returnLifeButton);
  boot.Frames(1);
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  // The match does not resume at once: it counts back in, and the checks wait 3.5 seconds for that
  // to be over.
  boot.runtime.StepSeconds(3.5f, 1.0f / 60);
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
  EXPECT_TRUE(boot.Rules().isGame);
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
}

TEST_F(MatchPanelTaps, ClosingTheVideoEarlyLeavesTheOfferCountingDown) {
  Ads().SetCloseOfferedAfter(0.2);
  WaitForTheOffer();
  boot.TapOn(Button(Hud().adsPanel, "VideoButton"));
  // The close button is offered after 0.2 seconds, so 0.3 seconds is just late enough to find it.
  boot.runtime.StepSeconds(0.3f, 1.0f / 60);
  engine::SceneObject* overlay = Ads().OverlayRoot();
  ASSERT_NE(overlay, nullptr);
  boot.TapOn(*overlay->FindChild("Close"));
  boot.Frames(2);
  EXPECT_FALSE(Ads().ShowingVideo().has_value());
  // A video cut short gives no reward: the lives stay at 0 and the same offer goes on.
  EXPECT_EQ(boot.Rules().actualLife, 0);
  EXPECT_TRUE(Hud().isCountdownAds);
  EXPECT_TRUE(Hud().adsPanel->ActiveFlag());
}

TEST_F(MatchPanelTaps, NoThanksShowsGameOverAndTryAgainStartsTheLevelAfresh) {
  WaitForTheOffer();
  boot.TapOn(Button(Hud().adsPanel, "DeclineButton"));
  boot.Frames(1);
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());

  boot.TapOn(Button(Hud().gameoverPanel, "RestartButton"));
  boot.Frames(2);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Game");
  EXPECT_FALSE(boot.Rules().isGame);  // a fresh intro plays
  EXPECT_EQ(boot.Cells(), (std::vector<std::string>(5, "....")));
  EXPECT_EQ(boot.Rules().actualLife, boot.Rules().maxLife);
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
}

TEST_F(MatchPanelTaps, ASecondQuickTapOnNoThanksDoesNotPressTheMenuButtonThatOpensUnderIt) {
  WaitForTheOffer();
  // Kept in a reference because its panel is already hidden at the second tap, which still needs
  // the button's place on the screen.
  engine::SceneObject& decline = Button(Hud().adsPanel, "DeclineButton");
  boot.TapOn(decline);
  boot.Frames(1);
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
  boot.TapNowOn(decline);  // a double tap: "Menu" now lies under the finger
  boot.Frames(2);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Game");
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());

  boot.TapOn(Button(Hud().gameoverPanel, "MenuButton"));  // once the panel is ready, it works
  boot.Frames(2);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Menu");
}
