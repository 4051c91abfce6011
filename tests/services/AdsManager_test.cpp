/*
 * Checks how AdsManager turns rewarded videos into rewards, using the headless runtime's local
 * advertising in place of a real network. The fixture loads a menu scene that creates the manager,
 * and a test hands StartRewardAds a handle to a requester. Stepping frames then loads the video
 * and plays it, and its outcome decides whether RewardAction raises a counter held by the test.
 * The manager is reached through a static instance and outlives scene loads. A video has to be
 * ready before it is asked for, so tests wait for the placement before each show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "services/AdsManager.h"

using namespace brinewick;
using engine::HeadlessRuntime;
using engine::LocalAdvertising;
using engine::Log;
using engine::LogLevel;

namespace {

constexpr float FRAME = 1.0f / 60;

// A requester that counts its rewards in a counter outside itself, so a destroyed one can be checked.
struct Requester : engine::Component, IAdsButton {
  // Must be set before a reward can arrive, since RewardAction dereferences it unchecked;
  // NewRequester does so.
  int* rewards = nullptr;
  void RewardAction() override { ++*rewards; }
};

// Counts over all the log lines held, so a test clears the log first to count just the frames it
// steps afterwards.
std::size_t AdsReadyLines() {
  return static_cast<std::size_t>(std::count_if(Log::Lines().begin(), Log::Lines().end(), [](const engine::LogLine& l) {
    return l.level == LogLevel::INFO && l.text == "ADS Ready";
  }));
}

struct AdsFront : ::testing::Test {
  // Declared first because the advertising reference and the config path below are both taken from
  // it during construction.
  HeadlessRuntime runtime;
  LocalAdvertising& ads = runtime.LocalAds();
  GameConfig config = GameConfig::Load(runtime.Folders().Assets() / GameConfig::FILE_NAME);

  AdsFront() {
    // The echo setting is static and would outlast this fixture, hence the destructor turning it
    // on again.
    Log::SetEcho(false);
    // Every load of this scene creates another manager, which is how the test of later copies gets
    // its second one.
    runtime.RegisterScene("Menu", [this](engine::Runtime& r) {
      r.CreateObject("AdsManager").AddComponent<AdsManager>().UseIdentifiers(config);
    });
    // This scene creates no manager, so one found here must have been carried over from the menu.
    runtime.RegisterScene("Game", [](engine::Runtime& r) { r.CreateObject("Floor"); });
    runtime.LoadScene("Menu");
    runtime.Step(FRAME);
  }
  ~AdsFront() override { Log::SetEcho(true); }

  AdsManager& Manager() { return *AdsManager::instance; }
  engine::Handle<IAdsButton> NewRequester(const std::string& name, int& rewards) {
    Requester& requester = runtime.CreateObject(name).AddComponent<Requester>();
    requester.rewards = &rewards;
    return engine::HandleOf(requester);
  }
  void WaitUntilReady() {
    // Gives the load up to 20 frames. A failed ASSERT ends only this helper, not the test that
    // called it.
    for (int i = 0; i < 20 && !ads.IsReady(AdsManager::RewardVideo); ++i) runtime.Step(FRAME);
    ASSERT_TRUE(ads.IsReady(AdsManager::RewardVideo));
  }
  // Steps through the video on screen to its natural end.
  void WatchToTheEnd() {
    ASSERT_TRUE(ads.ShowingVideo());
    // Steps of 0.1 s and a limit of 1000 allow 100 simulated seconds before a video that never
    // ends fails the check below.
    for (int i = 0; i < 1000 && ads.ShowingVideo(); ++i) runtime.Step(0.1f);
    ASSERT_FALSE(ads.ShowingVideo());
  }
};

}  // namespace

TEST_F(AdsFront, TheFirstCopyInitialisesTheSdkSurvivesLoadsAndLaterCopiesDestroyThemselves) {
  ASSERT_NE(AdsManager::instance, nullptr);
  AdsManager* first = AdsManager::instance;
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_EQ(ads.GameId(), config.advertisingGameId);
  EXPECT_FALSE(config.advertisingGameId.empty());
  EXPECT_TRUE(ads.TestMode());
  WaitUntilReady();
  // The wait above looks at the advertising service, not at the manager, which gets one more frame
  // to notice that the video is ready.
  runtime.Step(FRAME);
  EXPECT_TRUE(first->isReady);

  runtime.LoadScene("Menu");  // a second copy comes with the scene
  runtime.StepFrames(2, FRAME);
  EXPECT_EQ(AdsManager::instance, first);
  EXPECT_EQ(runtime.FindComponentsInScene<AdsManager>().size(), 1u);
  EXPECT_TRUE(first->isReady);  // the copy did not reset it
  runtime.LoadScene("Game");
  runtime.Step(FRAME);
  EXPECT_EQ(runtime.FindComponentsInScene<AdsManager>(), std::vector<AdsManager*>{first});
}

TEST_F(AdsFront, ReadinessIsLatchedAndLoggedOnEveryFrameWhileTheVideoIsReady) {
  Log::Clear();
  EXPECT_FALSE(Manager().isReady);
  WaitUntilReady();
  // Drops the lines logged during the wait, so five frames must give exactly five.
  Log::Clear();
  runtime.StepFrames(5, FRAME);
  EXPECT_EQ(AdsReadyLines(), 5u);
  EXPECT_TRUE(Manager().isReady);

  int rewards = 0;
  Manager().StartRewardAds(NewRequester("Wheel", rewards));
  Log::Clear();
  runtime.StepFrames(5, FRAME);
  EXPECT_EQ(AdsReadyLines(), 0u);  // the placement is showing, not ready
  EXPECT_TRUE(Manager().isReady);  // but readiness never goes back
}

TEST_F(AdsFront, OnlyAVideoWatchedToTheEndRewardsTheRequester) {
  struct Case {
    const char* name;
    std::function<void(AdsFront&)> play;
    int rewards;
  };
  const std::vector<Case> cases = {
      {"finished", [](AdsFront& t) { t.WatchToTheEnd(); }, 1},
      {"skipped",
       [](AdsFront& t) {
         // The video has to be still running after this second, or Close would have nothing to
         // skip and the assertion would fail.
         t.runtime.Step(1.0f);
         ASSERT_TRUE(t.ads.Close());
         t.runtime.Step(FRAME);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaitUntilReady();
    // The counter lives for one pass only. The manager keeps the old requester until the next
    // StartRewardAds replaces it, which happens before another video can end.
    int rewards = 0;
    Manager().StartRewardAds(NewRequester(c.name, rewards));
    c.play(*this);
    runtime.StepFrames(2, FRAME);
    EXPECT_EQ(rewards, c.rewards);
  }

  SCOPED_TRACE("failed");
  WaitUntilReady();
  // Has to come before the request, as it applies to the next show. No video appears, so this case
  // cannot use WatchToTheEnd and stands outside the table.
  ads.FailNextShow("no fill");
  int rewards = 0;
  Manager().StartRewardAds(NewRequester("failed", rewards));
  EXPECT_FALSE(ads.ShowingVideo());
  runtime.StepFrames(2, FRAME);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsFront, EachFinishedVideoRewardsTheRequesterThatAskedLast) {
  int wheel = 0;
  int revive = 0;
  engine::Handle<IAdsButton> wheelRequester = NewRequester("Wheel", wheel);
  engine::Handle<IAdsButton> reviveRequester = NewRequester("Revive", revive);

  WaitUntilReady();
  Manager().StartRewardAds(wheelRequester);
  WatchToTheEnd();
  EXPECT_EQ(wheel, 1);
  EXPECT_EQ(revive, 0);

  WaitUntilReady();
  Manager().StartRewardAds(reviveRequester);
  WatchToTheEnd();
  EXPECT_EQ(wheel, 1);
  EXPECT_EQ(revive, 1);

  // The requester is kept: a video shown by someone else still rewards the one that asked last.
  WaitUntilReady();
  // Goes straight to the service, past StartRewardAds, so the manager still holds the revive
  // requester: its count goes from 1 to 2 while the wheel's stays at 1.
  ads.Show(AdsManager::RewardVideo);
  WatchToTheEnd();
  EXPECT_EQ(revive, 2);
  EXPECT_EQ(wheel, 1);
}

TEST_F(AdsFront, ARequesterDestroyedDuringItsVideoIsNeverCalled) {
  int rewards = 0;
  engine::Handle<IAdsButton> requester = NewRequester("Revive", rewards);
  WaitUntilReady();
  Manager().StartRewardAds(requester);
  // Destroyed while the video is still on screen; after the next frame the handle tests false, and
  // the video then ends with nobody to reward.
  runtime.Destroy(*runtime.FindNamed("Revive"));
  runtime.Step(FRAME);
  EXPECT_FALSE(requester);
  WatchToTheEnd();
  runtime.Step(FRAME);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsFront, ADestroyedManagerIsNoLongerAListenerAndClearsItsInstance) {
  int rewards = 0;
  WaitUntilReady();
  Manager().StartRewardAds(NewRequester("Wheel", rewards));
  // The requester and its counter stay alive here, so a count of zero can only come from the
  // manager being gone. Manager() must not be called from this point, as it dereferences the
  // cleared instance.
  runtime.Destroy(AdsManager::instance->Object());
  runtime.Step(FRAME);
  EXPECT_EQ(AdsManager::instance, nullptr);
  WatchToTheEnd();
  EXPECT_EQ(rewards, 0);
}
