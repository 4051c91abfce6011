/*
 * Runs the analytics component on a headless runtime and judges it by the JSON-lines file that the
 * local analytics SDK writes, so the checks see what was really sent. The fixture registers a menu
 * scene that creates the component and a game scene that does not. How the SDK starts, slowly or
 * with a failure, is set before the menu is loaded, because loading it begins the initialisation.
 * In a normal start the activation event comes first, so events logged by a test follow from index
 * 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/services/AnalyticsNames.h"
#include "services/AnalyticsEvents.h"
#include "support/LogSearch.h"

using namespace brinewick;
using engine::AnalyticsNames;
using engine::HeadlessRuntime;
using engine::JsonLinesAnalytics;
using engine::Log;
using engine::LogLevel;
using Json = nlohmann::json;

namespace {

constexpr float FRAME = 1.0f / 60;

struct AnalyticsFront : ::testing::Test {
  HeadlessRuntime runtime;
  // Bound to the runtime above, which must stay declared first because members are initialised in
  // declaration order.
  JsonLinesAnalytics& sdk = runtime.LocalAnalytics();

  AnalyticsFront() {
    Log::SetEcho(false);
    Log::Clear();
    runtime.RegisterScene("Menu", [](engine::Runtime& r) { r.CreateObject("Analytics").AddComponent<AnalyticsEvents>(); });
    runtime.RegisterScene("Game", [](engine::Runtime& r) { r.CreateObject("Floor"); });
  }
  // The echo setting is static and outlives the fixture, so it is switched back on for later
  // tests.
  ~AnalyticsFront() override { Log::SetEcho(true); }

  // Reads the whole file again on each call, so the result holds everything sent so far. If the
  // file does not exist yet, the loop never runs and the list is empty; a line that is not valid
  // JSON throws.
  std::vector<Json> Events() const {
    std::vector<Json> events;
    std::ifstream in(runtime.Folders().Data() / JsonLinesAnalytics::FILE_NAME);
    for (std::string line; std::getline(in, line);) events.push_back(Json::parse(line));
    return events;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const Json& event : Events()) names.push_back(event["event"]);
    return names;
  }
  void StartMenu() {
    runtime.LoadScene("Menu");
    runtime.Step(FRAME);
  }
};

using Names = std::vector<std::string>;

// Success is the text "1", not a number. The checks compare the whole object, so an additional
// parameter would fail them too.
Json Progress(const std::string& contentId, const std::string& description) {
  return {{AnalyticsNames::CONTENT_ID, contentId}, {AnalyticsNames::DESCRIPTION, description}, {AnalyticsNames::SUCCESS, "1"}};
}

}  // namespace

TEST_F(AnalyticsFront, EachCreationSendsOneActivationOnceTheSdkIsReady) {
  // With two polls, the first frame leaves the SDK unready and the second completes it.
  sdk.SetInitPolls(2);
  runtime.LoadScene("Menu");
  EXPECT_FALSE(sdk.IsInitialized());
  runtime.Step(FRAME);
  EXPECT_TRUE(Events().empty());
  runtime.Step(FRAME);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(EventNames(), (Names{AnalyticsNames::ACTIVATED_APP}));

  // A later creation finds the SDK initialised and reports at once.
  runtime.LoadScene("Menu");
  EXPECT_EQ(EventNames(), (Names{AnalyticsNames::ACTIVATED_APP, AnalyticsNames::ACTIVATED_APP}));
  runtime.StepFrames(3, FRAME);
  EXPECT_EQ(Events().size(), 2u);
}

TEST_F(AnalyticsFront, WonLevelsAndTheTutorialAreReportedWithTheirTexts) {
  StartMenu();
  AnalyticsEvents::LogLevelCompleted(3);
  AnalyticsEvents::LogTutorialCompleted();
  AnalyticsEvents::LogLevelCompleted(12);
  const std::vector<Json> events = Events();
  // One activation and three logged events make four.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1]["event"], AnalyticsNames::LEVEL_ACHIEVED);
  EXPECT_EQ(events[1]["parameters"], Progress("LevelCompleted", "Il livello 3 è stato completato"));
  EXPECT_TRUE(events[1]["valueToSum"].is_null());
  EXPECT_EQ(events[2]["event"], AnalyticsNames::TUTORIAL_COMPLETION);
  EXPECT_EQ(events[2]["parameters"], Progress("Tutorial", "Il tutorial è stato completato"));
  EXPECT_TRUE(events[2]["valueToSum"].is_null());
  EXPECT_EQ(events[3]["parameters"][AnalyticsNames::DESCRIPTION], "Il livello 12 è stato completato");
}

TEST_F(AnalyticsFront, WinningLevelOneTwiceSendsTwoEvents) {
  StartMenu();
  AnalyticsEvents::LogLevelCompleted(1);
  AnalyticsEvents::LogLevelCompleted(1);
  const std::vector<Json> events = Events();
  ASSERT_EQ(events.size(), 3u);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(events[i]["event"], AnalyticsNames::LEVEL_ACHIEVED);
    EXPECT_EQ(events[i]["parameters"], Progress("LevelCompleted", "Il livello 1 è stato completato"));
  }
}

TEST_F(AnalyticsFront, EventsRaisedBeforeTheSdkIsReadyAreDroppedNotQueued) {
  sdk.SetInitPolls(3);
  runtime.LoadScene("Menu");
  runtime.Step(FRAME);
  // Only one of the three polls has been used here, so both calls come too early.
  AnalyticsEvents::LogLevelCompleted(2);
  AnalyticsEvents::LogTutorialCompleted();
  // These frames cover the two polls that remain. The activation event proves that the SDK did
  // become ready, and that the earlier calls were not sent afterwards.
  runtime.StepFrames(3, FRAME);
  EXPECT_EQ(EventNames(), (Names{AnalyticsNames::ACTIVATED_APP}));
  EXPECT_EQ(testsupport::LogSearch::ErrorCount(), 0u);  // never handed to the SDK
}

TEST_F(AnalyticsFront, AFailedInitialisationIsLoggedAndEveryEventIsDropped) {
  sdk.SetInitFailure(true);
  StartMenu();
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "Couldn't initialize"));
  AnalyticsEvents::LogLevelCompleted(1);
  AnalyticsEvents::LogTutorialCompleted();
  // Further frames would reveal a late activation or a queued event.
  runtime.StepFrames(3, FRAME);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(testsupport::LogSearch::ErrorCount(), 0u);
}

TEST_F(AnalyticsFront, TheSdkCoveringTheGamePausesItEvenAfterTheSceneMovedOn) {
  StartMenu();
  sdk.SignalGameShown(false);
  runtime.Step(FRAME);
  EXPECT_EQ(runtime.Time().speed, 0.0f);
  sdk.SignalGameShown(true);
  runtime.Step(FRAME);
  EXPECT_EQ(runtime.Time().speed, 1.0f);

  runtime.LoadScene("Game");
  // The game scene has no analytics component, so the pause cannot depend on the one that started
  // the SDK. Half speed also shows that a speed other than 1 is brought to 0.
  runtime.SetSpeed(0.5f);
  sdk.SignalGameShown(false);
  runtime.Step(FRAME);
  EXPECT_EQ(runtime.Time().speed, 0.0f);
}
