#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/HandBuiltWheel.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "services/AdsManager.h"
#include "services/RewardedAdsButton.h"
#include "services/RewardedAdsMenuButton.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using engine::HeadlessRuntime;
using engine::LocalAdvertising;

namespace {

constexpr float FRAME = 1.0f / 60;

struct Requester : engine::Component, IAdsButton {
  int rewards = 0;
  void RewardAction() override { ++rewards; }
};

constexpr int SPIN_DRAWS = 8;

// A bare scene with a revive button in the middle of the screen (no match rules, so nothing to revive), and a
// menu scene with the wheel and its listener; each spin draws one scripted sector.
struct RewardedButtons : ::testing::Test {
  std::string revivePlacement = "rewardedVideo";
  std::string menuPlacement = "rewardedVideo";
  HeadlessRuntime runtime;
  LocalAdvertising& ads = runtime.LocalAds();

  RewardedButtons() {
    engine::Log::SetEcho(false);
    runtime.ScriptRandom(std::vector<double>(SPIN_DRAWS, 0));
    runtime.RegisterScene("Game", [this](engine::Runtime& r) {
      engine::SceneObject& canvas = r.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      engine::SceneObject& revive = r.CreateObject("Revive", &canvas);
      revive.GetTransform().SetPosition({540, 960, 0});
      revive.AddComponent<engine::UiRect>(400, 200);
      revive.AddComponent<engine::Button>();
      RewardedAdsButton& ad = revive.AddComponent<RewardedAdsButton>();
      ad.gameId = "match-game";
      ad.myPlacementId = revivePlacement;
    });
    runtime.RegisterScene("Menu", [this](engine::Runtime& r) {
      RewardedAdsMenuButton& wheel = r.CreateObject("WheelAds").AddComponent<RewardedAdsMenuButton>();
      wheel.myPlacementId = menuPlacement;
      menutest::AddWheel(r, r.CreateObject("Canvas"), 60000);
    });
  }

  ~RewardedButtons() override { engine::Log::SetEcho(true); }

  int Spins() { return SPIN_DRAWS - static_cast<int>(runtime.GetRandom().ScriptedRemaining()); }

  engine::Button& ReviveButton() { return *runtime.FindNamed("Revive")->FindComponent<engine::Button>(); }
  RewardedAdsMenuButton& WheelAds() { return *runtime.FindComponentInScene<RewardedAdsMenuButton>(); }
  void TapRevive() {
    runtime.Tap(540, 960);
    runtime.Step(FRAME);
  }
  void WatchToTheEnd() {
    ASSERT_TRUE(ads.ShowingVideo());
    for (int i = 0; i < 1000 && ads.ShowingVideo(); ++i) runtime.Step(0.1f);
    ASSERT_FALSE(ads.ShowingVideo());
  }
  void Load(const char* scene) {
    runtime.LoadScene(scene);
    runtime.Step(FRAME);
  }
};

}  // namespace

TEST_F(RewardedButtons, TheReviveButtonTurnsInteractableWhenItsPlacementIsReportedReady) {
  Load("Game");
  EXPECT_TRUE(ads.IsInitialized());  // the button initialises the SDK itself
  EXPECT_EQ(ads.GameId(), "match-game");
  EXPECT_FALSE(ReviveButton().Interactable());
  TapRevive();  // refused: nothing shows
  EXPECT_FALSE(ads.ShowingVideo());
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  EXPECT_TRUE(ReviveButton().Interactable());

  // A fresh button over an SDK that is already ready starts interactable.
  Load("Game");
  EXPECT_TRUE(ReviveButton().Interactable());
}

TEST_F(RewardedButtons, TheReviveButtonStaysOffWhileItsPlacementNeverLoads) {
  ads.SetNeverReady("rewardedVideo", true);
  Load("Game");
  runtime.StepFrames(30, FRAME);
  EXPECT_FALSE(ReviveButton().Interactable());

  // Another placement's readiness does not turn it on.
  revivePlacement = "reviveVideo";
  ads.SetNeverReady("rewardedVideo", false);
  ads.SetNeverReady("reviveVideo", true);
  Load("Game");
  runtime.StepFrames(30, FRAME);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  EXPECT_FALSE(ReviveButton().Interactable());
}

TEST_F(RewardedButtons, ATappedReviveButtonShowsItsVideo) {
  Load("Game");
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  TapRevive();
  ASSERT_TRUE(ads.ShowingVideo());
  EXPECT_EQ(ads.ShowingVideo()->placementId, "rewardedVideo");
  WatchToTheEnd();  // no match rules here: the finish revives nothing and breaks nothing
}

TEST_F(RewardedButtons, TheMenuListenerSpinsTheWheelForAnyFinishedVideoInTheMenuOnly) {
  Load("Menu");
  EXPECT_FALSE(WheelAds().IsReady());
  ads.Initialize("g", true);
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  EXPECT_TRUE(WheelAds().IsReady());

  ads.Show("rewardedVideo");
  runtime.Step(1.0f);
  ASSERT_TRUE(ads.Close());
  runtime.Step(FRAME);
  EXPECT_EQ(Spins(), 0);  // skipped

  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  ads.Show("rewardedVideo");
  WatchToTheEnd();
  EXPECT_EQ(Spins(), 1);

  // A listener that is alive while a match is the active scene does not spin the wheel.
  Load("Game");
  runtime.CreateObject("StrayWheelAds").AddComponent<RewardedAdsMenuButton>();
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  TapRevive();
  WatchToTheEnd();
  EXPECT_EQ(Spins(), 1);
}

TEST_F(RewardedButtons, TheMenuListenerIgnoresReadinessOfAnotherPlacement) {
  menuPlacement = "wheelVideo";
  Load("Menu");
  ads.Initialize("g", true);
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS + 2, FRAME);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  EXPECT_FALSE(WheelAds().IsReady());
}

TEST_F(RewardedButtons, AFinishedWheelVideoReachesBothTheRequesterAndTheMenuListener) {
  runtime.RegisterScene("MenuWithManager", [](engine::Runtime& r) {
    r.CreateObject("AdsManager").AddComponent<AdsManager>().gameId = "g";
  });
  Load("MenuWithManager");
  Load("Menu");  // the manager survives; the scene is now the menu
  Requester& spinAction = runtime.CreateObject("SpinWheelAction").AddComponent<Requester>();
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  ASSERT_TRUE(AdsManager::instance->isReady);
  AdsManager::instance->StartRewardAds(engine::HandleOf(spinAction));
  WatchToTheEnd();
  EXPECT_EQ(spinAction.rewards, 1);
  EXPECT_EQ(Spins(), 1);
}

namespace {

// The real match scene, out of lives, its revive offer counting down.
struct MatchReviveButton : ::testing::Test {
  testsupport::MatchBoot boot;
  LocalAdvertising& ads = boot.runtime.LocalAds();

  void OpenOffer() {
    ads.SetVideoSeconds(0.5);
    boot.LoadMatch(1);
    boot.Frames(LocalAdvertising::DEFAULT_LOAD_POLLS + 1);
    boot.LoseAllLives();
    boot.Frames(1);  // the offer's button starts
    ASSERT_TRUE(boot.Hud().isCountdownAds);
  }
  engine::SceneObject& VideoButton() const { return *boot.Hud().adsPanel->FindChild("VideoButton"); }
};

}  // namespace

// The offer's video button is the match's rewarded-video button: a ready video turns it on, and a video
// watched to the end refills the lives through the match rules, whoever asked for it.
TEST_F(MatchReviveButton, TheOffersVideoButtonRevivesTheMatchForAFinishedVideo) {
  OpenOffer();
  const RewardedAdsButton* button = VideoButton().FindComponent<RewardedAdsButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->myButton.Get(), VideoButton().FindComponent<engine::Button>());
  EXPECT_TRUE(VideoButton().FindComponent<engine::Button>()->Interactable());
  ASSERT_EQ(boot.Rules().actualLife, 0);

  ads.Show(AdsManager::RewardVideo);  // asked for by the SDK directly: the front end has no requester
  for (int i = 0; i < 200 && ads.ShowingVideo(); ++i) boot.runtime.Step(0.01f);
  boot.Frames(1);
  EXPECT_EQ(boot.Rules().actualLife, boot.Rules().maxLife);
  EXPECT_TRUE(boot.Rules().isGame);
  EXPECT_TRUE(boot.Hud().returnLifeButton->ActiveFlag());
}

TEST_F(MatchReviveButton, ASkippedVideoRevivesNothing) {
  ads.SetCloseOfferedAfter(0.1);
  OpenOffer();
  ads.Show(AdsManager::RewardVideo);
  boot.runtime.StepSeconds(0.2f, 0.01f);
  ASSERT_TRUE(ads.Close());
  boot.Frames(2);
  EXPECT_EQ(boot.Rules().actualLife, 0);
  EXPECT_TRUE(boot.Hud().isCountdownAds);
}
