// A platform service's answer, or a game event, that comes after the component that asked for it was
// unloaded with its scene reaches nothing. Each case is run twice: with the scene kept (the answer is
// heard, so the case really reaches its callback) and with it unloaded (nothing is heard; under ASan a
// call on the freed component is also a use after free).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "menu/GameEvents.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/loop/AwaitHttp.h"
#include "progress/GameManager.h"

using namespace brinewick;
using engine::HeadlessRuntime;
using engine::LocalAdvertising;
using engine::ServiceResult;
using engine::ShowResult;

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int FRAMES_FOR_EVERY_ANSWER = 40;

// Hears callbacks and advertising events. The count of calls is kept outside the probe too, so a call
// on a destroyed probe is counted even where nothing reports the use after free.
class ReplyProbe : public engine::Component, public engine::AdvertisingListener {
 public:
  static inline int heard = 0;
  int calls = 0;

  void Heard() {
    ++calls;
    ++heard;
  }
  void OnAdsReady(const std::string&) override { Heard(); }
  void OnAdsError(const std::string&) override { Heard(); }
  void OnAdsStarted(const std::string&) override { Heard(); }
  void OnAdsFinished(const std::string&, ShowResult) override { Heard(); }
};

engine::Routine HearAfterGet(ReplyProbe& probe) {
  const auto request = probe.GetRuntime().GetServices().Http().Get("http://127.0.0.1:1/");
  co_await request;
  probe.Heard();
}

// An offline runtime with the probe alone in its scene and the menu's event hub kept across loads.
struct Bench {
  HeadlessRuntime runtime{{.online = false}};
  engine::GameServices& games = runtime.GetServices().Games();
  engine::LocalGameServices& cloud = runtime.LocalServices();
  LocalAdvertising& ads = runtime.LocalAds();
  ReplyProbe* probe = nullptr;

  Bench() {
    engine::SceneObject& events = runtime.CreateObject("Events");
    events.AddComponent<GameEvents>();
    runtime.KeepAcrossLoads(events);
    runtime.RegisterScene("Asking", [this](engine::Runtime& r) { probe = &r.CreateObject("Probe").AddComponent<ReplyProbe>(); });
    runtime.RegisterScene("Elsewhere", [](engine::Runtime& r) { r.CreateObject("Floor"); });
    runtime.LoadScene("Asking");
    ads.SetVideoSeconds(0.2);
    runtime.Step(FRAME);
  }
  void AdsReady() {
    ads.Initialize("game", true);
    runtime.StepFrames(LocalAdvertising::DEFAULT_LOAD_POLLS, FRAME);
  }
};

// Callbacks that tell the probe they were called.
std::function<void(const ServiceResult&)> Done(ReplyProbe& probe) {
  return [p = &probe](const ServiceResult&) { p->Heard(); };
}
std::function<void()> Called(ReplyProbe& probe) {
  return [p = &probe] { p->Heard(); };
}

struct LateReply {
  const char* name;
  // Starts the operation from the probe (anything heard until the scene would be unloaded is not counted).
  std::function<void(Bench&, ReplyProbe&)> start;
  // What makes the service answer or the event happen, after the unload; the frames stepped then do the rest.
  std::function<void(Bench&)> answer = [](Bench&) {};
};

void PrintTo(const LateReply& reply, std::ostream* out) { *out << reply.name; }

const LateReply LATE_REPLIES[] = {
    {"SignIn", [](Bench& b, ReplyProbe& p) { b.games.SignIn(p, Done(p)); }},
    {"PlayerUpdatedListener",
     [](Bench& b, ReplyProbe& p) { b.games.OnPlayerUpdated(p, [q = &p](engine::PlayerState) { q->Heard(); }); },
     [](Bench& b) { b.games.SignIn({}, {}); }},
    {"AchievementsView",
     [](Bench& b, ReplyProbe& p) {
       b.games.RequestAchievementsView(p, [q = &p](const ServiceResult&, auto) { q->Heard(); });
     }},
    {"AchievementsViewClosed",
     [](Bench& b, ReplyProbe& p) {
       b.games.RequestAchievementsView(p, [q = &p](const ServiceResult&, engine::GameServices::ViewRequest view) {
         view(Called(*q));
       });
       b.runtime.StepFrames(3, FRAME);
       ASSERT_EQ(b.cloud.OpenView(), engine::LocalGameServices::View::ACHIEVEMENTS);
     },
     [](Bench& b) { b.cloud.CloseView(); }},
    {"LeaderboardViewClosed", [](Bench& b, ReplyProbe& p) { b.games.ShowLeaderboardsView(p, Done(p)); },
     [](Bench& b) { b.cloud.CloseView(); }},
    {"SubmitScore", [](Bench& b, ReplyProbe& p) { b.games.SubmitScore("board", 10, 0, p, Done(p)); }},
    {"SaveGame", [](Bench& b, ReplyProbe& p) { b.games.SaveGame("Test", "bytes", p, Done(p)); }},
    {"FetchSavedGames",
     [](Bench& b, ReplyProbe& p) {
       b.games.FetchSavedGames(p, [q = &p](const ServiceResult&, const std::vector<engine::SavedGameInfo>&) { q->Heard(); });
     }},
    {"LoadSavedGame",
     [](Bench& b, ReplyProbe& p) {
       b.games.LoadSavedGame({"Test"}, p, [q = &p](const ServiceResult&, const std::string&) { q->Heard(); });
     }},
    {"AdvertisingLoad",
     [](Bench& b, ReplyProbe& p) {
       b.ads.AddListener(p, p);
       b.ads.Initialize("game", true);
     }},
    {"AdvertisingShowFinished",
     [](Bench& b, ReplyProbe& p) {
       b.AdsReady();
       b.ads.AddListener(p, p);
       b.ads.Show(LocalAdvertising::REWARDED_PLACEMENT);
     }},
    {"AdvertisingShowSkipped",
     [](Bench& b, ReplyProbe& p) {
       b.AdsReady();
       b.ads.AddListener(p, p);
       b.ads.Show(LocalAdvertising::REWARDED_PLACEMENT);
       b.runtime.Step(FRAME);
     },
     [](Bench& b) { ASSERT_TRUE(b.ads.Close()); }},
    {"AdvertisingShowFailed",
     [](Bench& b, ReplyProbe& p) {
       b.ads.AddListener(p, p);
       b.ads.FailNextShow("no fill");
       b.ads.Show(LocalAdvertising::REWARDED_PLACEMENT);
     }},
    {"AnalyticsInitComplete",
     [](Bench& b, ReplyProbe& p) { b.runtime.GetServices().Tracking().Initialize(p, Called(p), [](bool) {}); }},
    {"AnalyticsGameCovered",
     [](Bench& b, ReplyProbe& p) {
       b.runtime.GetServices().Tracking().Initialize(p, [] {}, [q = &p](bool) { q->Heard(); });
       b.runtime.Step(FRAME);
     },
     [](Bench& b) { b.runtime.LocalAnalytics().SignalGameShown(false); }},
    {"HttpGetAwaited", [](Bench&, ReplyProbe& p) { p.StartRoutine(HearAfterGet(p)); }},
    {"HttpCompletion",
     [](Bench& b, ReplyProbe& p) {
       b.runtime.GetServices().Http().Get("http://127.0.0.1:1/")->OnComplete(p, [q = &p](const engine::HttpRequest&) {
         q->Heard();
       });
     }},
    {"Timer", [](Bench&, ReplyProbe& p) { p.After(0.1f, Called(p)); }},
    {"OnPurchase",
     [](Bench&, ReplyProbe& p) { GameEvents::current->OnPurchase.Add(p, [q = &p](const std::string&) { q->Heard(); }); },
     [](Bench&) { GameEvents::current->EnterConfirm("2"); }},
    {"LoadLevelsProgressCloud", [](Bench&, ReplyProbe& p) { GameManager::LoadLevelsProgressCloud.Add(p, Called(p)); },
     [](Bench&) { GameManager::LoadLevelsProgressCloud.Invoke(); }},
    {"LoadPerkValuesCloud", [](Bench&, ReplyProbe& p) { GameManager::LoadPerkValuesCloud.Add(p, Called(p)); },
     [](Bench&) { GameManager::LoadPerkValuesCloud.Invoke(); }},
};

// How many calls the probe's callbacks get once the operation has started, with its scene kept or not.
int HeardAfterStart(const LateReply& reply, bool unload) {
  Bench bench;
  reply.start(bench, *bench.probe);
  ReplyProbe::heard = 0;
  if (unload) bench.runtime.LoadScene("Elsewhere");  // outside a frame: at once
  reply.answer(bench);
  bench.runtime.StepFrames(FRAMES_FOR_EVERY_ANSWER, FRAME);
  return ReplyProbe::heard;
}

class LateReplies : public ::testing::TestWithParam<LateReply> {};

}  // namespace

TEST_P(LateReplies, ReachTheAskerWhileItsSceneIsLoadedAndNothingOnceItWasUnloaded) {
  EXPECT_GT(HeardAfterStart(GetParam(), false), 0) << "the case never reaches its callback";
  EXPECT_EQ(HeardAfterStart(GetParam(), true), 0) << "a callback ran on the unloaded component";
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, LateReplies, ::testing::ValuesIn(LATE_REPLIES),
                         [](const ::testing::TestParamInfo<LateReply>& info) { return std::string(info.param.name); });
