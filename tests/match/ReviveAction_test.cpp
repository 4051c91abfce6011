#include <gtest/gtest.h>

#include <functional>

#include "match/HudScene.h"

using namespace brinewick;
using matchtest::HudScene;

namespace {

class ReviveVideo : public HudScene {
 protected:
  ReviveVideo() { Ads().SetVideoSeconds(0.5); }

  engine::LocalAdvertising& Ads() { return boot.runtime.LocalAds(); }

  // The offer is up with about 4 s left and a video ready to show.
  void OpenOffer() {
    Load("Game");
    Frames(5);
    ASSERT_TRUE(Ads().IsReady(AdsManager::RewardVideo));
    LoseAllLives();
    Seconds(1);
    ASSERT_TRUE(Hud().isCountdownAds);
  }
};

}  // namespace

TEST_F(ReviveVideo, AVideoWatchedToTheEndRefillsTheLivesAndOffersToResume) {
  OpenOffer();
  VideoButton().StartAds();
  ASSERT_TRUE(Ads().ShowingVideo().has_value());
  EXPECT_EQ(AdsManager::instance->rwButton.Get(), static_cast<IAdsButton*>(&VideoButton()));
  EXPECT_EQ(Rules().actualLife, 0);

  boot.runtime.StepSeconds(0.6f, 0.01f);
  ASSERT_FALSE(Ads().ShowingVideo().has_value());
  EXPECT_EQ(Rules().actualLife, Rules().maxLife);
  EXPECT_EQ(ShownLifeIcons(), Rules().maxLife);
  EXPECT_TRUE(Rules().isGame);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  EXPECT_FALSE(Hud().isCountdownAds);
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());

  Seconds(6);
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());
}

TEST_F(ReviveVideo, AVideoNotWatchedToTheEndLeavesTheCountdownToDecide) {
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
    const int gameovers = Statistics().gameoverNum;
    c.beforeShow(Ads());
    VideoButton().StartAds();
    Frames(2);
    c.whileShowing(Ads());
    Frames(2);
    ASSERT_FALSE(Ads().ShowingVideo().has_value());
    EXPECT_EQ(Rules().actualLife, 0);
    EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
    EXPECT_TRUE(Hud().isCountdownAds);
    EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());

    Seconds(4.2f);
    EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
    EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
    Frames(5);  // the video's next load before the following case
  }
}
