/*
 * Plays the revive offer's rewarded video on the local advertising service and checks what each
 * ending does to the match. OpenOffer loads a level, needs a video that is ready and loses the
 * lives; a tap or a direct request then starts the video. Stepping past its length earns the
 * refill and stops the countdown, while a skipped or failed video leaves the countdown running
 * into game over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "match/ReviveAction.h"
#include "platform/sdk/LocalAdvertising.h"
#include "services/AdsManager.h"
#include "services/RewardedAdsButton.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// The real match scene's revive offer, its "Watch a video" button tapped.
class ReviveVideo : public ::testing::Test {
 protected:
  // Half a second of video lets the 0.6 s steps below run past its end while the offer still has
  // time left.
  ReviveVideo() { Ads().SetVideoSeconds(0.5); }

  testsupport::MatchBoot boot;

  engine::LocalAdvertising& Ads() { return boot.runtime.LocalAds(); }
  UImanager& Hud() const { return boot.Hud(); }
  LevelManager& Rules() const { return boot.Rules(); }
  engine::SceneObject& VideoButton() const { return *Hud().adsPanel->FindChild("VideoButton"); }
  void Seconds(float seconds) { boot.runtime.StepSeconds(seconds, 0.01f); }

  // The offer is up with about 4 s left and a video ready to show.
  void OpenOffer() {
    boot.LoadMatch(1);
    boot.Frames(5);
    ASSERT_TRUE(Ads().IsReady(AdsManager::RewardVideo));
    boot.LoseAllLives();
    Seconds(1);
    ASSERT_TRUE(Hud().isCountdownAds);
  }
  void TapVideoButton() {
    boot.TapOn(VideoButton());
    boot.Frames(1);
  }
};

}  // namespace

TEST_F(ReviveVideo, AVideoWatchedToTheEndRefillsTheLivesAndOffersToResume) {
  OpenOffer();
  TapVideoButton();
  ASSERT_TRUE(Ads().ShowingVideo().has_value());
  EXPECT_EQ(Ads().ShowingVideo()->placementId, VideoButton().FindComponent<RewardedAdsButton>()->myPlacementId);
  EXPECT_EQ(Rules().actualLife, 0);

  boot.runtime.StepSeconds(0.6f, 0.01f);
  ASSERT_FALSE(Ads().ShowingVideo().has_value());
  EXPECT_EQ(Rules().actualLife, Rules().maxLife);
  EXPECT_EQ(boot.ShownLifeIcons(), Rules().maxLife);
  EXPECT_TRUE(Rules().isGame);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  EXPECT_FALSE(Hud().isCountdownAds);
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());

  // Longer than the offer had left, so a countdown still running would have opened the game-over
  // panel by now.
  Seconds(6);
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());
}

TEST_F(ReviveVideo, AVideoNotWatchedToTheEndLeavesTheCountdownToDecide) {
  // The two hooks lie on either side of the tap: a failing show has to be prepared before it,
  // while Close needs a video already on screen.
  const struct {
    const char* name;
    std::function<void(engine::LocalAdvertising&)> beforeShow;
    std::function<void(engine::LocalAdvertising&)> whileShowing;
  } cases[] = {
      {"skipped", [](engine::LocalAdvertising&) {}, [](engine::LocalAdvertising& ads) { ASSERT_TRUE(ads.Close()); }},
      {"failed", [](engine::LocalAdvertising& ads) { ads.FailNextShow("no fill"); }, [](engine::LocalAdvertising&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenOffer();
    // Both cases share one run and its statistics, so the count is compared with its value at the
    // start of the case.
    const int gameovers = boot.Statistics().gameoverNum;
    c.beforeShow(Ads());
    TapVideoButton();
    boot.Frames(1);
    c.whileShowing(Ads());
    boot.Frames(2);
    ASSERT_FALSE(Ads().ShowingVideo().has_value());
    EXPECT_EQ(Rules().actualLife, 0);
    EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
    EXPECT_TRUE(Hud().isCountdownAds);
    EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());

    // OpenOffer used 1 s, so 4.2 s more passes the offer's end at 5.1 s.
    Seconds(4.2f);
    EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
    EXPECT_EQ(boot.Statistics().gameoverNum, gameovers + 1);
    boot.Frames(5);  // the video's next load before the following case
  }
}

// The revive asked through the ads front end, as code does (the simulator's bot): the same refill.
TEST_F(ReviveVideo, StartAdsAsksTheFrontEndWithTheReviveAsItsRequester) {
  OpenOffer();
  ReviveAction& revive = *VideoButton().FindComponent<ReviveAction>();
  revive.StartAds();
  ASSERT_TRUE(Ads().ShowingVideo().has_value());
  EXPECT_EQ(AdsManager::instance->rwButton.Get(), static_cast<IAdsButton*>(&revive));
  boot.runtime.StepSeconds(0.6f, 0.01f);
  EXPECT_EQ(Rules().actualLife, Rules().maxLife);
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());
}
