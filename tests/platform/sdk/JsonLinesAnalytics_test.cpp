/*
 * Checks the analytics SDK that appends events to a local file, one JSON object to a line. Events
 * go in through a provider over a scratch path and are read back from disk, so the tests judge the
 * written bytes. Initialize completes nothing by itself: events are refused and callbacks wait
 * until Poll has run. The rotation tests fill the file around its size cap and follow what moves
 * to the previous file.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/services/AnalyticsNames.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

using engine::AnalyticsNames;
using engine::JsonLinesAnalytics;
using engine::Log;
using engine::LogLevel;
using Json = nlohmann::json;

namespace {

std::vector<std::string> RawLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The order of the members matters: file is built from scratch.Path(), so scratch has to be
// declared first.
struct JsonLines : ::testing::Test {
  testsupport::ScratchFolder scratch;
  std::filesystem::path file = scratch.Path() / "data" / JsonLinesAnalytics::FILE_NAME;
  std::shared_ptr<char> owner = std::make_shared<char>();  // who the callbacks belong to

  // The log is static and outlives a test, so a refusal logged by an earlier one could satisfy a
  // later check if it were not cleared.
  JsonLines() {
    Log::SetEcho(false);
    Log::Clear();
  }
  ~JsonLines() override { Log::SetEcho(true); }

  // An analytics SDK over `file` that has finished initialising.
  JsonLinesAnalytics Ready() {
    // One poll is enough with the default settings. The check below is an EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value.
    JsonLinesAnalytics analytics(file);
    analytics.Initialize(owner, [] {}, [](bool) {});
    analytics.Poll();
    EXPECT_TRUE(analytics.IsInitialized());
    return analytics;
  }
};

}  // namespace

// Completion is reported once for a failure as for a success; IsInitialized tells them apart. With
// two polls set, the first leaves the count at 0, the second makes it 1 and the third must not
// raise it.
TEST_F(JsonLines, InitialisationCompletesOnALaterPollAndMayFail) {
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failing" : "succeeding");
    JsonLinesAnalytics analytics(file);
    analytics.SetInitPolls(2);
    analytics.SetInitFailure(fail);
    int completions = 0;
    analytics.Initialize(owner, [&] { ++completions; }, [](bool) {});
    analytics.Poll();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(analytics.IsInitialized());
    analytics.Poll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(analytics.IsInitialized(), !fail);
    analytics.Poll();
    EXPECT_EQ(completions, 1);
  }
}

// The first provider is gone before the second opens the same path, so two lines and then one more
// show that a new run appends to the old file.
TEST_F(JsonLines, EventsAreAppendedOneObjectPerLineAcrossRuns) {
  const auto before = std::chrono::system_clock::now();
  {
    JsonLinesAnalytics first = Ready();
    first.ActivateApp();
    first.LogEvent("purchase", 2.5, {{"item", "Clessidra"}, {"description", "Il livello 3 è stato completato"}});
  }
  {
    JsonLinesAnalytics second = Ready();
    second.LogEvent(AnalyticsNames::TUTORIAL_COMPLETION, std::nullopt, {});
  }
  const std::vector<std::string> lines = RawLines(file);
  ASSERT_EQ(lines.size(), 3u);
  // The time leads, then the event's name.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.rfind(R"({"time":")", 0), 0u) << line;
    // The opening takes 9 characters and the stamp 24, so the quote that closes the time must
    // stand at position 33. A stamp without milliseconds would shift it.
    EXPECT_EQ(line.find(R"(","event":)"), std::string(R"({"time":"2024-05-01T09:30:00.125Z)").size()) << line;
  }

  const Json activation = Json::parse(lines[0]);
  EXPECT_EQ(activation["event"], AnalyticsNames::ACTIVATED_APP);
  EXPECT_TRUE(activation["valueToSum"].is_null());
  EXPECT_EQ(activation["parameters"], Json::object());

  const Json purchase = Json::parse(lines[1]);
  EXPECT_EQ(purchase["event"], "purchase");
  EXPECT_EQ(purchase["valueToSum"], 2.5);
  EXPECT_EQ(purchase["parameters"],
            (Json{{"item", "Clessidra"}, {"description", "Il livello 3 è stato completato"}}));
  EXPECT_EQ(Json::parse(lines[2])["event"], AnalyticsNames::TUTORIAL_COMPLETION);

  // The time is the moment of writing, in UTC, to the millisecond.
  std::tm written{};
  const std::string stamp = activation["time"];
  const char* rest = strptime(stamp.c_str(), "%Y-%m-%dT%H:%M:%S", &written);
  ASSERT_NE(rest, nullptr) << stamp;
  EXPECT_EQ(std::string(rest).size(), 5u) << stamp;
  EXPECT_TRUE(rest[0] == '.' && std::isdigit(rest[1]) && std::isdigit(rest[2]) && std::isdigit(rest[3]) && rest[4] == 'Z')
      << stamp;
  // timegm reads the fields as UTC; mktime would take them for local time and be wrong by the
  // zone's offset.
  const auto at = std::chrono::system_clock::from_time_t(timegm(&written));
  // The parsed time has lost its milliseconds, so the lower bound is cut to whole seconds too.
  // With a start at 10.200 and an event at 10.300, the parsed 10 would otherwise seem to come
  // before the start.
  EXPECT_GE(at, std::chrono::floor<std::chrono::seconds>(before));
  EXPECT_LE(at, std::chrono::system_clock::now());
}

TEST_F(JsonLines, EventsBeforeOrWithoutInitialisationAreRefusedAndLogged) {
  JsonLinesAnalytics analytics(file);
  analytics.ActivateApp();
  analytics.Initialize(owner, [] {}, [](bool) {});
  analytics.LogEvent("early", std::nullopt, {});  // still initialising
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "Analytics event activated_app refused: the SDK is not initialized"));
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "Analytics event early refused: the SDK is not initialized"));
  analytics.SetInitFailure(true);
  analytics.Poll();
  analytics.LogEvent("late", std::nullopt, {});
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "Analytics event late refused: the SDK is not initialized"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(JsonLines, HideGameSignalsArriveOnTheNextPollInOrder) {
  JsonLinesAnalytics analytics(file);
  std::vector<bool> shown;
  analytics.Initialize(owner, [] {}, [&](bool gameShown) { shown.push_back(gameShown); });
  // Sent before the first poll, the signals have to be held in order. The second poll below shows
  // that they are not delivered twice.
  analytics.SignalGameShown(false);
  analytics.SignalGameShown(true);
  EXPECT_TRUE(shown.empty());
  analytics.Poll();
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  analytics.Poll();
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(JsonLines, AnUnwritableFileIsLoggedNotThrown) {
  // A plain file stands where the data folder would go, so the folder cannot be made and the write
  // has to fail.
  ASSERT_TRUE(engine::FileIo::Write(scratch.Path() / "blocker", "a file where the folder should be"));
  JsonLinesAnalytics analytics(scratch.Path() / "blocker" / JsonLinesAnalytics::FILE_NAME);
  analytics.Initialize(owner, [] {}, [](bool) {});
  analytics.Poll();
  analytics.ActivateApp();
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("Analytics event activated_app was not written"));
}

// The file as it stands before an event of about 200 bytes is logged, and whether that event moves it
// to the previous file first.
struct RotationCase {
  const char* name;
  std::uintmax_t sizeBefore;
  bool rotates;
};

void PrintTo(const RotationCase& value, std::ostream* out) { *out << value.name; }

struct JsonLinesRotation : JsonLines, ::testing::WithParamInterface<RotationCase> {};

TEST_P(JsonLinesRotation, AnEventThatWouldPassTheCapMovesTheFileToThePreviousOne) {
  const std::string earlier = "{\"event\":\"earlier\"}\n";
  // Builds exactly sizeBefore bytes: whole 20-byte lines while they fit, then up to 19 spaces, so
  // 50 bytes would be two lines and 10 spaces. An event written after the spaces still parses, as
  // JSON allows leading whitespace.
  std::string before;
  while (before.size() + earlier.size() <= GetParam().sizeBefore) before += earlier;
  before.append(GetParam().sizeBefore - before.size(), ' ');
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(engine::FileIo::Write(file, before));
  JsonLinesAnalytics analytics = Ready();
  // An older previous file is in place, so a rotation has to replace it and a plain append has to
  // leave it alone.
  ASSERT_TRUE(engine::FileIo::Write(analytics.PreviousFile(), "the rotation before\n"));
  analytics.LogEvent(AnalyticsNames::LEVEL_ACHIEVED, std::nullopt, {{"level", "3"}});

  const std::vector<std::string> lines = RawLines(file);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Json::parse(lines.back())["event"], AnalyticsNames::LEVEL_ACHIEVED);
  EXPECT_LE(std::filesystem::file_size(file), JsonLinesAnalytics::MAX_FILE_BYTES);
  if (GetParam().rotates) {
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(engine::FileIo::Read(analytics.PreviousFile()), before);
  } else {
    EXPECT_TRUE(engine::FileIo::Read(file).value_or("").starts_with(before));
    EXPECT_EQ(engine::FileIo::Read(analytics.PreviousFile()), "the rotation before\n");
  }
  EXPECT_EQ(testsupport::LogSearch::ErrorCount(), 0u);
}

// The coming event counts towards the cap: NearlyFull is still 40 bytes under it, but an event of
// about 200 bytes would pass it, so the file moves first.
INSTANTIATE_TEST_SUITE_P(
    Sizes, JsonLinesRotation,
    ::testing::Values(RotationCase{"Empty", 0, false},
                      RotationCase{"HalfFull", JsonLinesAnalytics::MAX_FILE_BYTES / 2, false},
                      RotationCase{"NearlyFull", JsonLinesAnalytics::MAX_FILE_BYTES - 40, true},
                      RotationCase{"AtTheCap", JsonLinesAnalytics::MAX_FILE_BYTES, true},
                      RotationCase{"PastTheCap", JsonLinesAnalytics::MAX_FILE_BYTES + 5000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JsonLines, ALongRunKeepsTheNewestEventsInTwoFilesUnderTheCapEach) {
  constexpr std::uintmax_t CAP = 2000;
  JsonLinesAnalytics analytics(file, CAP);
  analytics.Initialize(owner, [] {}, [](bool) {});
  analytics.Poll();
  constexpr int EVENTS = 200;
  for (int n = 0; n < EVENTS; ++n) {
    analytics.LogEvent(AnalyticsNames::LEVEL_ACHIEVED, std::nullopt, {{"n", std::to_string(n)}});
    ASSERT_LE(std::filesystem::file_size(file), CAP);
  }
  // file_size throws for a missing path, so this also requires that a rotation took place.
  ASSERT_LE(std::filesystem::file_size(analytics.PreviousFile()), CAP);
  std::vector<std::string> kept = RawLines(analytics.PreviousFile());
  for (const std::string& line : RawLines(file)) kept.push_back(line);
  // The newest events, whole and in order, ending with the last one.
  ASSERT_GT(kept.size(), 10u);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // If 30 of the 200 events are kept, entry 0 must be number 170 and entry 29 number 199, so a
    // lost or repeated event breaks the match.
    EXPECT_EQ(Json::parse(kept[i])["parameters"]["n"], std::to_string(EVENTS - kept.size() + i));
  }
}
