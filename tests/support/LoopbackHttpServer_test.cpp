/*
 * Tests the loopback server from the outside, by fetching URLs from it with the curl client and
 * comparing status, body and the targets it recorded. Each test makes its own server and fills the
 * answer table before asking. The fixture owns the client and mutes the log echo around each test.
 * Fetch polls a request until it ends before its result is read, while the last test polls by hand
 * so that it can destroy the server in mid-answer.
 */
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "platform/backend/native/CurlHttpClient.h"
#include "platform/log/Log.h"
#include "support/PollUntilDone.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testsupport::LoopbackHttpServer;
using testsupport::PollUntilDone;

class LoopbackHttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEcho(false); }
  void TearDown() override { Log::SetEcho(true); }

  // Polls until the request is done or the default 10 s run out. A timeout is a non-fatal failure,
  // so the caller still gets the request and its own checks are reported too.
  std::shared_ptr<HttpRequest> Fetch(const std::string& url) {
    auto request = client.Get(url);
    EXPECT_TRUE(PollUntilDone(client, request));
    return request;
  }

  CurlHttpClient client;
};

TEST_F(LoopbackHttpServerTest, LooksUpTheWholeTargetThenThePathThenAnswers404) {
  LoopbackHttpServer server;
  server.Serve("/time", 200, "plain");
  server.Serve("/time?zone=utc", 200, "exact");
  struct Case {
    std::string target;
    long status;
    std::string body;
  };
  // "/time?zone=cet" has no entry of its own, so its query is dropped and "/time" answers with
  // "plain". The 404 body names the whole target, query included.
  const std::vector<Case> cases = {
      {"/time", 200, "plain"},
      {"/time?zone=utc", 200, "exact"},
      {"/time?zone=cet", 200, "plain"},
      {"/elsewhere?x=1", 404, "no answer for /elsewhere?x=1"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.target);
    const auto request = Fetch(server.Url(expected.target));
    EXPECT_EQ(request->Status(), expected.status);
    EXPECT_EQ(request->Body(), expected.body);
  }
  // The server records targets as they were asked, not the table key that matched.
  EXPECT_EQ(server.Received(),
            (std::vector<std::string>{"/time", "/time?zone=utc", "/time?zone=cet", "/elsewhere?x=1"}));
}

TEST_F(LoopbackHttpServerTest, ServingAPathAgainReplacesItsAnswer) {
  LoopbackHttpServer server;
  server.Serve("/table", 200, "first");
  EXPECT_EQ(Fetch(server.Url("/table"))->Body(), "first");
  server.Serve("/table", 503, "second");
  const auto request = Fetch(server.Url("/table"));
  EXPECT_EQ(request->Status(), 503);
  EXPECT_EQ(request->Body(), "second");
}

TEST_F(LoopbackHttpServerTest, EachServerHasItsOwnPort) {
  LoopbackHttpServer one;
  LoopbackHttpServer two;
  EXPECT_NE(one.Port(), 0);
  // Both servers are alive here, so a shared port would mean that one answers for the other.
  EXPECT_NE(one.Port(), two.Port());
  one.Serve("/who", 200, "one");
  two.Serve("/who", 200, "two");
  EXPECT_EQ(Fetch(one.Url("/who"))->Body(), "one");
  EXPECT_EQ(Fetch(two.Url("/who"))->Body(), "two");
}

TEST_F(LoopbackHttpServerTest, StoppingCutsADelayedAnswerShort) {
  // Held in an optional so that the server can be destroyed in mid-test while the client and the
  // request live on.
  std::optional<LoopbackHttpServer> server(std::in_place);
  server->Serve("/slow", 200, "never sent", 30s);
  const auto request = client.Get(server->Url("/slow"));
  // Until the server has the request, stopping would only refuse the connection.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (server->Received().empty() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_EQ(server->Received().size(), 1u);
  server.reset();
  ASSERT_TRUE(PollUntilDone(client, request));
  EXPECT_TRUE(request->IsNetworkError()) << "the delayed answer was sent: " << request->Body();
}

}  // namespace
}  // namespace engine
