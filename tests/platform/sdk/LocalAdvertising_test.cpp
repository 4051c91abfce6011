/*
 * Drives the local advertising provider through a headless runtime and compares the events a
 * listener hears with the exact list expected. Stepping the runtime polls the provider: loads
 * advance, the video counts down and queued events are delivered. Show and Close change the state
 * at once, while their events wait for the next step, so the tests check state first and then step
 * before they read events. The later tests cover the overlay that stands over the game during a
 * video, and a provider with no runtime at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRect.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60;

// Writes every event it hears as one line, e.g. "finished rewardedVideo SKIPPED".
struct Recorder : AdvertisingListener {
  std::vector<std::string> events;
  void OnAdsReady(const std::string& placementId) override { events.push_back("ready " + placementId); }
  void OnAdsError(const std::string& message) override { events.push_back("error " + message); }
  void OnAdsStarted(const std::string& placementId) override { events.push_back("started " + placementId); }
  void OnAdsFinished(const std::string& placementId, ShowResult result) override {
    // Indexed by the value of ShowResult, so the names must stay in the order of the enum: 0 is
    // FAILED, 1 SKIPPED, 2 FINISHED.
    static constexpr const char* NAMES[] = {"FAILED", "SKIPPED", "FINISHED"};
    events.push_back("finished " + placementId + " " + NAMES[static_cast<int>(result)]);
  }
};

using Events = std::vector<std::string>;

// A headless runtime with its advertising provider and a recording listener.
struct AdsBench {
  // Declared first because ads is a reference taken from it. The provider belongs to the runtime,
  // so ads is valid just as long as the bench.
  HeadlessRuntime runtime;
  LocalAdvertising& ads = runtime.LocalAds();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

  // The recorder is passed twice, as the owner whose lifetime bounds the registration and as the
  // listener to call. The bench's shared_ptr is what keeps it alive.
  AdsBench() { ads.AddListener(recorder, *recorder); }

  // Initialises and steps until the rewarded placement is ready; the events so far are cleared.
  void Ready() {
    // Initialize itself starts the load of the rewarded placement, so no earlier IsReady is
    // needed. The ASSERT below leaves this helper alone, not the test that called it.
    ads.Initialize("game-1", true);
    runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
    ASSERT_TRUE(ads.IsReady(LocalAdvertising::REWARDED_PLACEMENT));
    recorder->events.clear();
  }
};

// The bench is a separate struct so that a test without this fixture can build a fresh one for
// each of its cases.
struct LocalAds : ::testing::Test, AdsBench {};

}  // namespace

TEST_F(LocalAds, APlacementBecomesReadyAfterItsLoadAndIsReportedOnce) {
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));  // nothing loads before initialisation
  runtime.StepFrames(5, FRAME);
  EXPECT_TRUE(recorder->events.empty());

  // With four polls to load, the three steps below leave both placements unready and the fourth
  // makes them ready together.
  ads.SetLoadPolls(4);
  ads.Initialize("game-1", true);
  EXPECT_EQ(ads.GameId(), "game-1");
  EXPECT_TRUE(ads.TestMode());
  EXPECT_FALSE(ads.IsReady("banner"));  // asking about another placement starts loading it
  runtime.StepFrames(3, FRAME);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(recorder->events.empty());
  runtime.Step(FRAME);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(ads.IsReady("banner"));
  runtime.StepFrames(3, FRAME);
  // The three further steps add nothing, so readiness is reported once. The banner comes first
  // although the rewarded placement began to load before it.
  EXPECT_EQ(recorder->events, (Events{"ready banner", "ready rewardedVideo"}));

  ads.Initialize("other", false);  // a second initialisation changes nothing
  EXPECT_EQ(ads.GameId(), "game-1");
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(LocalAds, AVideoWatchedToTheEndFinishesAfterItsCountdownOfRealTimeWithTheGamePaused) {
  Ready();
  // A speed other than 1 shows that the end of the video restores the earlier speed and does not
  // simply reset it to normal.
  runtime.SetSpeed(0.5f);
  const double gameTime = runtime.Time().time;
  ads.Show("rewardedVideo");
  ASSERT_TRUE(ads.ShowingVideo());
  EXPECT_EQ(ads.ShowingVideo()->placementId, "rewardedVideo");
  EXPECT_DOUBLE_EQ(ads.ShowingVideo()->secondsLeft, LocalAdvertising::DEFAULT_VIDEO_SECONDS);
  EXPECT_TRUE(ads.ShowingVideo()->closeOffered);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));  // the video is used up
  EXPECT_EQ(runtime.Time().speed, 0.0f);
  EXPECT_TRUE(recorder->events.empty());  // events come through polls only

  runtime.Step(1.0f);
  EXPECT_EQ(recorder->events, (Events{"started rewardedVideo"}));
  EXPECT_NEAR(ads.ShowingVideo()->secondsLeft, 4.0, 1e-6);
  // After the first second 4 are left; 3.9 more leave about 0.1, so the video must still be on.
  // The last step of 0.1 completes the 5 seconds.
  runtime.StepSeconds(3.9f, 0.1f);
  EXPECT_TRUE(ads.ShowingVideo());
  EXPECT_EQ(runtime.Time().time, gameTime);  // no game time passed behind the video
  runtime.StepSeconds(0.1f, 0.1f);
  EXPECT_FALSE(ads.ShowingVideo());
  EXPECT_EQ(recorder->events, (Events{"started rewardedVideo", "finished rewardedVideo FINISHED"}));
  EXPECT_EQ(runtime.Time().speed, 0.5f);  // the scale from before the video

  // The placement loads its next video.
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS - 1, FRAME);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  runtime.Step(FRAME);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  EXPECT_EQ(recorder->events.back(), "ready rewardedVideo");
}

TEST_F(LocalAds, ClosingEarlySkipsOnlyOnceTheCloseButtonIsOffered) {
  Ready();
  ads.SetCloseOfferedAfter(2);
  ads.Show("rewardedVideo");
  EXPECT_FALSE(ads.ShowingVideo()->closeOffered);
  // A refused Close returns false and leaves the video running.
  EXPECT_FALSE(ads.Close());
  runtime.StepSeconds(2, 0.5f);
  EXPECT_TRUE(ads.ShowingVideo()->closeOffered);
  // Two seconds have passed, so the close is accepted. The video goes and the speed returns at
  // once, but the finished event needs the step below.
  EXPECT_TRUE(ads.Close());
  EXPECT_FALSE(ads.ShowingVideo());
  EXPECT_FALSE(ads.Close());
  EXPECT_EQ(runtime.Time().speed, 1.0f);
  runtime.Step(FRAME);
  EXPECT_EQ(recorder->events, (Events{"started rewardedVideo", "finished rewardedVideo SKIPPED"}));
}

TEST(LocalAdsRefusal, ShowsThatCannotStartReportAnErrorThenFail) {
  struct Case {
    const char* name;
    std::function<void(AdsBench&)> arrange;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"not initialised", [](AdsBench&) {}, "error Advertising is not initialized"},
      {"not ready yet", [](AdsBench& t) { t.ads.Initialize("g", true); }, "error Placement rewardedVideo is not ready"},
      {"failed on purpose",
       [](AdsBench& t) {
         t.Ready();
         t.ads.FailNextShow("no fill");
       },
       "error no fill"},
      {"never ready",
       [](AdsBench& t) {
         t.ads.SetNeverReady("rewardedVideo", true);
         t.ads.Initialize("g", true);
         t.runtime.StepFrames(20, FRAME);
       },
       "error Placement rewardedVideo is not ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bench for each case, so no readiness, pending failure or block carries over.
    AdsBench t;
    c.arrange(t);
    t.recorder->events.clear();
    t.ads.Show("rewardedVideo");
    EXPECT_FALSE(t.ads.ShowingVideo());
    // A show that fails must not pause the game, since no video would ever end to resume it.
    EXPECT_EQ(t.runtime.Time().speed, 1.0f);
    t.runtime.Step(FRAME);
    EXPECT_EQ(t.recorder->events, (Events{c.error, "finished rewardedVideo FAILED"}));
  }
}

TEST_F(LocalAds, AFailedShowKeepsTheReadyVideoAndOnlyTheNextShowFails) {
  Ready();
  ads.FailNextShow("no fill");
  // The forced failure is used up here and does not cost the loaded video, so the same placement
  // can be shown again without another load.
  ads.Show("rewardedVideo");
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  ads.Show("rewardedVideo");
  ASSERT_TRUE(ads.ShowingVideo());
  ads.Show("rewardedVideo");  // a second one while the first plays
  runtime.Step(FRAME);
  // Three calls to Show came before a single step, so their events arrive together in the order
  // raised. The refused third call leaves the first video playing.
  EXPECT_EQ(recorder->events, (Events{"error no fill", "finished rewardedVideo FAILED", "started rewardedVideo",
                                      "error A video is already showing", "finished rewardedVideo FAILED"}));
  EXPECT_TRUE(ads.ShowingVideo());
}

TEST_F(LocalAds, BlockingAReadyPlacementWithdrawsItUntilUnblocked) {
  Ready();
  ads.SetNeverReady("rewardedVideo", true);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  runtime.StepFrames(20, FRAME);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(recorder->events.empty());
  ads.SetNeverReady("rewardedVideo", false);
  // Unblocking starts a load again, and the placement is reported ready a second time, as after
  // any load.
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  EXPECT_EQ(recorder->events, (Events{"ready rewardedVideo"}));
}

TEST_F(LocalAds, AListenerEndsWithItsOwnerAndCanBeRemoved) {
  auto second = std::make_shared<Recorder>();
  auto gone = std::make_shared<Recorder>();
  ads.AddListener(second, *second);
  ads.AddListener(second, *second);  // once only
  ads.AddListener(gone, *gone);
  std::weak_ptr<Recorder> goneWatch = gone;
  gone.reset();
  EXPECT_TRUE(goneWatch.expired());  // the provider kept no strong reference
  // Removal goes by the listener's address; the owner is not needed.
  ads.RemoveListener(recorder.get());
  ads.Initialize("g", true);
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  EXPECT_TRUE(recorder->events.empty());
  EXPECT_EQ(second->events, (Events{"ready rewardedVideo"}));
}

TEST_F(LocalAds, AListenerRemovedByAnotherDuringADeliveryIsNotCalled) {
  struct Remover : Recorder {
    LocalAdvertising* ads = nullptr;
    const AdvertisingListener* victim = nullptr;
    void OnAdsReady(const std::string& placementId) override {
      Recorder::OnAdsReady(placementId);
      ads->RemoveListener(victim);
    }
  };
  auto remover = std::make_shared<Remover>();
  auto victim = std::make_shared<Recorder>();
  remover->ads = &ads;
  remover->victim = victim.get();
  // The remover has to be added first. If the victim came before it, the victim would hear the
  // event before it could be removed.
  ads.AddListener(remover, *remover);
  ads.AddListener(victim, *victim);
  ads.Initialize("g", true);
  runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  EXPECT_EQ(remover->events, (Events{"ready rewardedVideo"}));
  EXPECT_TRUE(victim->events.empty());
}

TEST_F(LocalAds, WhatAListenerRaisesWhileHearingAnEventWaitsForTheNextPoll) {
  // Tries again at once after every failure, three times at most.
  struct Retrier : Recorder {
    LocalAdvertising* ads = nullptr;
    int retries = 3;
    void OnAdsFinished(const std::string& placementId, ShowResult result) override {
      Recorder::OnAdsFinished(placementId, result);
      // Nothing is initialised, so Show fails at once and queues an error and a failure while the
      // current events are still being delivered. If those were delivered in the same poll, the
      // first try and three retries would give 8 events in one step instead of 2. The count drops
      // for failures alone, because the result is tested first.
      if (result == ShowResult::FAILED && retries-- > 0) ads->Show(placementId);
    }
  };
  auto retrier = std::make_shared<Retrier>();
  retrier->ads = &ads;
  ads.AddListener(retrier, *retrier);
  ads.Show("rewardedVideo");
  runtime.Step(FRAME);
  EXPECT_EQ(retrier->events.size(), 2u);  // one error and one failure per poll
  runtime.Step(FRAME);
  EXPECT_EQ(retrier->events.size(), 4u);
}

TEST_F(LocalAds, TheOverlayShowsTheCountdownTakesEveryTapAndClosesTheVideo) {
  // A game button under the video: it must not be pressed while the video is on.
  int gamePresses = 0;
  SceneObject& gameCanvas = runtime.CreateObject("GameCanvas");
  gameCanvas.AddComponent<Canvas>();
  SceneObject& gameButton = runtime.CreateObject("Play", &gameCanvas);
  gameButton.GetTransform().SetPosition({540, 960, 0});
  // Large enough to lie under the taps made during the video, so a tap the overlay let through
  // would be counted in gamePresses.
  gameButton.AddComponent<UiRect>(1080, 1920);
  Button& play = gameButton.AddComponent<Button>();
  play.AddClickHandler(play, [&] { ++gamePresses; });

  Ready();
  ads.SetCloseOfferedAfter(1);
  ads.Show("rewardedVideo");
  SceneObject* root = ads.OverlayRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->FindComponent<Canvas>()->SortingOrder(), AdvertisingOverlay::SORTING_ORDER);
  const TextLabel* countdown = root->FindChild("Countdown")->FindComponent<TextLabel>();
  SceneObject* close = root->FindChild("Close");
  EXPECT_EQ(countdown->Text(), "5");
  EXPECT_FALSE(close->ActiveFlag());

  // The close button is not offered until one second has passed, so this tap must neither close
  // the video nor reach the game button below.
  runtime.Tap(1000, 1800);  // where the close button will be
  runtime.Step(0.5f);
  EXPECT_EQ(countdown->Text(), "5");  // 4.5 seconds left, rounded up
  EXPECT_EQ(gamePresses, 0);
  EXPECT_TRUE(ads.ShowingVideo());
  // Steps of 0.5 are exact in binary, so exactly 4 seconds are left and rounding up gives 4. A
  // little more than 4 would still show 5.
  runtime.Step(0.5f);
  EXPECT_EQ(countdown->Text(), "4");
  EXPECT_TRUE(close->ActiveFlag());

  const auto closeRect = close->FindComponent<UiRect>()->ScreenRect();
  ASSERT_TRUE(closeRect);
  EXPECT_GT(closeRect->x, 540);  // top right
  EXPECT_GT(closeRect->y, 960);
  runtime.Tap(closeRect->Center().x, closeRect->Center().y);
  runtime.Step(FRAME);
  EXPECT_FALSE(ads.ShowingVideo());
  EXPECT_EQ(ads.OverlayRoot(), nullptr);
  // The tap closed the video during the step before; this one delivers the finished event, and the
  // overlay's object is looked up by name after it.
  runtime.Step(FRAME);
  EXPECT_EQ(recorder->events, (Events{"started rewardedVideo", "finished rewardedVideo SKIPPED"}));
  EXPECT_EQ(runtime.FindNamed(AdvertisingOverlay::ROOT_NAME), nullptr);
  EXPECT_EQ(gamePresses, 0);
  runtime.Tap(540, 960);
  runtime.Step(FRAME);
  EXPECT_EQ(gamePresses, 1);  // the game gets its taps back
}

TEST_F(LocalAds, TheOverlayCoversAWideScreenAndSurvivesASceneLoad) {
  HeadlessRuntime wide({.screenWidth = 2400, .screenHeight = 1080});
  wide.RegisterScene("Next", [](Runtime& r) { r.CreateObject("Floor"); });
  LocalAdvertising& wideAds = wide.LocalAds();
  wideAds.Initialize("g", true);
  wide.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  wideAds.Show("rewardedVideo");
  wide.LoadScene("Next");
  ASSERT_NE(wideAds.OverlayRoot(), nullptr);
  // Two opposite corners, one unit in from the edge, and the middle of the 2400 by 1080 screen.
  // The test puts no button of its own in this runtime, so whatever is found there belongs to the
  // overlay.
  for (const Vector3 corner : {Vector3{1, 1, 0}, Vector3{2399, 1079, 0}, Vector3{1200, 540, 0}}) {
    EXPECT_NE(UiInput::ButtonAt(wide, corner), nullptr) << corner.x << "," << corner.y;
  }
}

TEST(LocalAdvertisingWiring, ShowingWithoutARuntimeIsAWiringFault) {
  LocalAdvertising ads;
  // No poll has run, so the placement is not ready either. The throw must come all the same, and
  // not the not-ready error that a provider with a runtime reports through its listeners.
  ads.Initialize("g", true);
  EXPECT_THROW(ads.Show("rewardedVideo"), std::logic_error);
}
