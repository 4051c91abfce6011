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

// A match scene with a revive button in the middle of the screen, and a menu scene with the wheel and
// its listener. Revives are counted; each spin draws one scripted sector.
struct RewardedButtons : ::testing::Test {
  int revives = 0;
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
      ad.reviveLife = [this] { ++revives; };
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

TEST_F(RewardedButtons, ATappedReviveButtonShowsItsVideoAndOnlyAFinishedOneRevives) {
  Load("Game");
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  TapRevive();
  ASSERT_TRUE(ads.ShowingVideo());
  EXPECT_EQ(ads.ShowingVideo()->placementId, "rewardedVideo");
  runtime.Step(1.0f);
  ASSERT_TRUE(ads.Close());
  runtime.Step(FRAME);
  EXPECT_EQ(revives, 0);

  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  TapRevive();
  WatchToTheEnd();
  EXPECT_EQ(revives, 1);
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
  EXPECT_EQ(revives, 1);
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
