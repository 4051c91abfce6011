/*
 * Checks the server clock in three stages: building the request address from a host, reading a
 * date and time out of the answer, and running a whole boot against a loopback server. The first
 * two are table tests on static functions and need no runtime. The boot tests cover one good
 * answer and a table of failures, after which the clock reads its maximum value and the wheel must
 * still cope with that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "menu/WheelRun.h"
#include "support/LogSearch.h"
#include "support/RefusingLoopbackPort.h"

using namespace menutest;
using namespace brinewick;

namespace {

using ServerTime = WheelRun;

struct EndpointCase {
  const char* host;
  // Empty when the host is refused and no address is built.
  std::optional<std::string> url;
};

const EndpointCase ENDPOINT_CASES[] = {
    {"time.brinewick.example", "https://time.brinewick.example/php/getDataFromServer.php"},
    {"https://time.brinewick.example:8443/", "https://time.brinewick.example:8443/php/getDataFromServer.php"},
    {"http://127.0.0.1:8080", "http://127.0.0.1:8080/php/getDataFromServer.php"},
    {"http://localhost", "http://localhost/php/getDataFromServer.php"},
    {"http://[::1]:9000", "http://[::1]:9000/php/getDataFromServer.php"},
    {"http://time.brinewick.example", std::nullopt},
    {"http://127.0.0.1.example.com", std::nullopt},
    {"ftp://time.brinewick.example", std::nullopt},
    {"https://user@time.brinewick.example", std::nullopt},
    {"time.brinewick.example/other?x=1", std::nullopt},
    {"", std::nullopt},
};

struct AnswerCase {
  const char* name;
  const char* body;
  std::optional<std::string> reading;
};

// The date has to be the very first characters, while the time may follow anywhere:
// "2026-05-01T12:34:56.123Z (UTC)" gives 2026-05-01 12:34:56 with the fraction dropped. Even a
// single leading space rules the date out, and month 13 has the right shape but fails as a date.
const AnswerCase ANSWER_CASES[] = {
    {"date and time", "2026-05-01 12:34:56", "2026-05-01 12:34:56"},
    {"time further on", "2026-05-01T12:34:56.123Z (UTC)", "2026-05-01 12:34:56"},
    {"date without a time", "2026-05-01", std::nullopt},
    {"time without a date", "now: 12:34:56", std::nullopt},
    {"date not at the start", " 2026-05-01 12:34:56", std::nullopt},
    {"shape right, values wrong", "2026-13-01 12:34:56", std::nullopt},
    {"garbage", "\x01\xff<html>oops", std::nullopt},
};

// Every way the server can fail; each leaves the run as with no network. `arrange` readies the
// server and returns the host to boot against.
struct FailureCase {
  const char* name;
  std::function<std::string(WheelRun&, testsupport::LoopbackHttpServer&)> arrange;
  // Part of the error text that the log must hold, which tells one kind of failure from another.
  const char* logged;
};

// Captures the answer by value because the returned function runs later, inside a test, when the
// argument is long gone. The port is read only then, since each test has its own server.
std::function<std::string(WheelRun&, testsupport::LoopbackHttpServer&)> Answering(testsupport::LoopbackAnswer answer) {
  return [answer](WheelRun&, testsupport::LoopbackHttpServer& server) {
    server.Serve(ServerTimeEndpoint::PATH, answer);
    return "http://127.0.0.1:" + std::to_string(server.Port());
  };
}

// Lives as long as the test program, so the lambda in the table can use it without a capture.
const testsupport::RefusingLoopbackPort REFUSING;

// NoAnswerAtAll and EndlessBody both carry a well-formed time, so they can fail only through the 5
// s, ten times the fixture's TIMEOUT, and through the size of the body. RedirectLoop sends the
// path back to itself.
const FailureCase FAILURE_CASES[] = {
    {"ErrorPageWithoutADate", Answering({500, "<h1>Internal Server Error</h1>"}), "holds no date and time"},
    {"Garbage", Answering({200, "\x13\x37 not a clock"}), "holds no date and time"},
    {"DateWithoutATime", Answering({200, "2026-05-01"}), "holds no date and time"},
    {"TimeWithoutADate", Answering({200, "12:34:56"}), "holds no date and time"},
    {"NoAnswerAtAll", Answering({200, "2026-05-01 12:00:00", 5s, {}}), "Error: "},
    {"EndlessBody", Answering({200, "2026-05-01 12:00:00 ", 0ms, {}, true}), "body larger than"},
    {"RedirectLoop",
     [](WheelRun&, testsupport::LoopbackHttpServer& server) {
       server.Redirect(ServerTimeEndpoint::PATH, ServerTimeEndpoint::PATH);
       return "http://127.0.0.1:" + std::to_string(server.Port());
     },
     "Error: "},
    {"RefusedConnection",
     [](WheelRun&, testsupport::LoopbackHttpServer&) { return "http://127.0.0.1:" + std::to_string(REFUSING.Port()); },
     "Error: "},
    {"PlainHttpToAnotherHost", [](WheelRun&, testsupport::LoopbackHttpServer&) { return std::string("http://brinewick.example"); },
     "plain http is allowed only"},
};

// WheelRun is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ServerFailure : public WheelRun, public ::testing::WithParamInterface<FailureCase> {};

}  // namespace

TEST(ServerTimeEndpoint, UsesHttpsAndAllowsPlainHttpOnlyOnThisMachine) {
  // No fixture here to silence the log echo, so the test switches it off and on again itself.
  engine::Log::SetEcho(false);
  for (const EndpointCase& endpoint : ENDPOINT_CASES) {
    SCOPED_TRACE(endpoint.host);
    EXPECT_EQ(ServerTimeEndpoint::Url(endpoint.host), endpoint.url);
  }
  engine::Log::SetEcho(true);
}

TEST(WorldTimeAnswer, TheLeadingDateJoinsTheFirstTime) {
  for (const AnswerCase& answer : ANSWER_CASES) {
    SCOPED_TRACE(answer.name);
    const auto parsed = WorldTimeAPI::ParseAnswer(answer.body);
    // Once both sides agree on having a value, a parsed answer guarantees that the expected
    // reading below can be dereferenced.
    ASSERT_EQ(parsed.has_value(), answer.reading.has_value());
    if (parsed) {
      EXPECT_EQ(parsed->ToString(), *answer.reading);
    }
  }
}

TEST_F(ServerTime, AGoodAnswerRunsOnTheRealTimeClock) {
  BootWithAnswer(200, "2026-05-01 12:00:00\n");
  ASSERT_TRUE(WorldTimeAPI::Instance->IsTimeLodaed);
  EXPECT_EQ(server.Received(), std::vector<std::string>{ServerTimeEndpoint::PATH});
  const double started = runtime.Time().realTime;
  runtime.SetSpeed(0);  // the game's time scale does not slow the clock
  runtime.Step(0.25f);
  runtime.Step(0.25f);
  // The clock is the server's reading plus the run's real time, so the two steps of 0.25 s must
  // show up as 0.5 s on top of `started`, even at speed 0.
  const double seconds = WorldTimeAPI::Instance->GetCurrentDateTime().SecondsSince(*engine::DateTime::ParseExact(SERVER_NOW));
  EXPECT_NEAR(seconds, started + 0.5, 0.001);
  EXPECT_NE(engine::Log::Lines().end(), std::find_if(engine::Log::Lines().begin(), engine::Log::Lines().end(),
                                                     [](const engine::LogLine& l) { return l.text == "Success Time."; }));
  // A second copy in a later scene goes, and the first keeps its reading.
  WorldTimeAPI* first = WorldTimeAPI::Instance;
  runtime.CreateObject("WorldTimeAPI").AddComponent<WorldTimeAPI>();
  runtime.Step(0);
  runtime.Step(0);
  EXPECT_EQ(WorldTimeAPI::Instance, first);
  EXPECT_EQ(runtime.FindComponentsInScene<WorldTimeAPI>().size(), 1u);
  // Still one request in all: the second copy went without asking the server.
  EXPECT_EQ(server.Received().size(), 1u);
}

TEST_P(ServerFailure, LeavesTheWheelAsWithNoNetwork) {
  const FailureCase& failure = GetParam();
  // The case readies the server before the boot, because the clock sends its request in the first
  // frame.
  Boot(failure.arrange(*this, server));
  // The wait in Boot also ends after ten seconds without a result, and then the time would be
  // missing for the wrong reason.
  ASSERT_TRUE(TimeSettled());
  EXPECT_FALSE(WorldTimeAPI::Instance->IsTimeLodaed);
  EXPECT_EQ(WorldTimeAPI::Instance->GetCurrentDateTime(), engine::DateTime::MaxValue());
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining(failure.logged));
  // No retry: at most the one request (and the redirects it was sent round).
  const std::size_t requests = server.Received().size();
  VisitMenu();
  for (int frame = 0; frame < 10; ++frame) runtime.Step(1.0f / 60);
  // Settled first, so that the disabled button below cannot be put down to ads that were not
  // ready.
  ASSERT_TRUE(AdsManager::instance->isReady);
  FortuneWheelManager& wheel = Wheel();
  EXPECT_EQ(wheel.wheelTimer->Text(), "Ready!");
  EXPECT_FALSE(wheel.TurnButton->Interactable());
  EXPECT_EQ(server.Received().size(), requests);
  // A spin still works: it stores the largest tick count, and since the reading never moves on, the
  // countdown then stands at the whole wait for the rest of the run.
  wheel.WheelClick();
  EXPECT_EQ(wheel.lastWheelSpinned, static_cast<std::uint64_t>(engine::DateTime::MAX_TICKS));
  // A whole second of play takes nothing off the countdown: the stored spin and the current
  // reading are both the maximum, so the elapsed time is 0 and all 10,800,000 ms of WAIT_MS
  // remain.
  runtime.Step(1.0f);
  EXPECT_EQ(wheel.wheelTimer->Text(), "3h 00m 00s ");
}

// Each case's name becomes part of the test's name, where gtest takes no spaces or punctuation, so
// new rows need a unique name written as one word.
INSTANTIATE_TEST_SUITE_P(BadAnswers, ServerFailure, ::testing::ValuesIn(FAILURE_CASES),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });
