/*
 * Runs the curl HTTP client against a loopback server and checks what a request reports
 * afterwards. Get returns a shared request at once, and the tests then call Poll, directly or
 * through PollUntilDone, until it is done. A 404 or 500 is an answer like a 200, whereas a refused
 * connection, a timeout, an oversized body or a forbidden redirect is a network error with a text
 * and no body. The later tests cover completion callbacks: their order, thread, owners and
 * release.
 */
#include "platform/backend/native/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "support/LoopbackHttpServer.h"
#include "support/PollUntilDone.h"
#include "support/RefusingLoopbackPort.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testsupport::LoopbackHttpServer;
using testsupport::PollUntilDone;
using testsupport::RefusingLoopbackPort;

class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log and its echo setting are shared by the whole process. Clearing here keeps errors of
    // an earlier test from satisfying LoggedErrorMentioning, and TearDown turns the echo back on
    // for whatever runs next.
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override { Log::SetEcho(true); }

  bool LoggedErrorMentioning(const std::string& text) const {
    for (const LogLine& line : Log::Lines()) {
      if (line.level == LogLevel::ERROR && line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before the client so that it is destroyed after it: transfers still pending at the
  // end of a test are dropped while their server exists.
  LoopbackHttpServer server;
  CurlHttpClient client;
  // The owner of the callbacks the tests add.
  std::shared_ptr<char> owner = std::make_shared<char>();
};

struct AnswerCase {
  std::string path;
  long status;
  std::string body;
};

TEST_F(CurlHttpClientTest, EveryStatusIsAnAnswerWithItsBody) {
  // The binary body passes its length, 9, because a string built from the literal alone would end
  // at the zero byte. It also holds a blank line, which must not be taken for the end of the
  // headers.
  const std::vector<AnswerCase> cases = {
      {"/hello", 200, "hello"},
      {"/missing", 404, "not here"},
      {"/broken", 500, "server broke"},
      {"/empty", 200, ""},
      {"/binary", 200, std::string("a\0b\xff\r\n\r\nc", 9)},
      {"/large", 200, std::string(200 * 1024, 'x')},
  };
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const AnswerCase& answer : cases) {
    server.Serve(answer.path, answer.status, answer.body);
    // All requests are started before the first poll, so the six are in flight together and each
    // must get its own answer.
    requests.push_back(client.Get(server.Url(answer.path)));
  }
  ASSERT_TRUE(PollUntilDone(client, requests));

  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    const HttpRequest& request = *requests[i];
    EXPECT_EQ(request.Url(), server.Url(cases[i].path));
    EXPECT_FALSE(request.IsNetworkError()) << request.ErrorText();
    EXPECT_EQ(request.ErrorText(), "");
    EXPECT_EQ(request.Status(), cases[i].status);
    EXPECT_EQ(request.Body(), cases[i].body);
  }
  // A 404 is an answer, so it must not be logged as an error either.
  EXPECT_FALSE(LoggedErrorMentioning("/missing"));
}

TEST_F(CurlHttpClientTest, PendingRequestHasNoResultYet) {
  server.Serve("/later", 200, "body", 10s);
  const auto request = client.Get(server.Url("/later"));
  client.Poll();
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(request->IsNetworkError());
  // Status 0, an empty body and no network error also describe a request still under way, so
  // callers must ask IsDone before reading the rest.
  EXPECT_EQ(request->Status(), 0);
  EXPECT_EQ(request->Body(), "");
}

TEST_F(CurlHttpClientTest, FollowsRedirects) {
  server.Redirect("/old", "/new");
  server.Serve("/new", 200, "moved here");
  const auto request = client.Get(server.Url("/old"));
  ASSERT_TRUE(PollUntilDone(client, request));
  EXPECT_FALSE(request->IsNetworkError()) << request->ErrorText();
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Body(), "moved here");
  // The server saw both paths in this order, while the request reports only the final answer's
  // status and body.
  EXPECT_EQ(server.Received(), (std::vector<std::string>{"/old", "/new"}));
}

TEST_F(CurlHttpClientTest, RedirectOffHttpIsNotFollowed) {
  server.Redirect("/escape", "file:///etc/hostname");
  const auto request = client.Get(server.Url("/escape"));
  ASSERT_TRUE(PollUntilDone(client, request));
  EXPECT_TRUE(request->IsNetworkError());
  // Had the redirect been followed, the body would hold the contents of a local file.
  EXPECT_EQ(request->Body(), "");
}

// A plain-http answer is anybody's to forge: it may send the request on to https anywhere, or over
// plain http only while both ends are this machine. A refused redirect is never tried: nothing leaves.
TEST_F(CurlHttpClientTest, APlainHttpRedirectLeadsOnlyToHttpsOrFromLoopbackToLoopback) {
  struct Case {
    std::string location;
    // True when the client itself must reject the redirect, not merely when the request fails.
    bool refused;
  };
  const std::string port = std::to_string(server.Port());
  // Hosts are compared whole and without regard to case: LocalHost counts as loopback, while
  // 127.0.0.1.brinewick.invalid only begins like it. In the user@ address the host is the part
  // after the sign.
  const std::vector<Case> cases = {
      {"http://localhost:" + port + "/new", false},
      {"http://LocalHost:" + port + "/new", false},
      {"http://lang.brinewick.invalid/ENG.xml", true},
      {"http://10.0.0.1:" + port + "/new", true},
      {"http://127.0.0.1.brinewick.invalid/new", true},
      {"http://user@brinewick.invalid/new", true},
      {"ftp://127.0.0.1:" + port + "/new", true},
      // Allowed, and tried: the loopback server speaks no TLS, so the handshake fails.
      {"https://127.0.0.1:" + port + "/new", false},
  };
  server.Serve("/new", 200, "moved here");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    Log::Clear();
    server.Redirect("/old", c.location);
    const auto request = client.Get(server.Url("/old"));
    ASSERT_TRUE(PollUntilDone(client, request));
    // Failure alone proves nothing here, since the allowed https case fails too, at its handshake,
    // and .invalid names do not resolve. Only the error text tells a rejected redirect from one
    // that was tried.
    const bool refused = request->ErrorText().find("refused") != std::string::npos;
    EXPECT_EQ(refused, c.refused) << request->ErrorText();
    if (c.refused) {
      EXPECT_TRUE(request->IsNetworkError());
      EXPECT_TRUE(LoggedErrorMentioning("redirect to " + c.location + " refused"));
    }
  }
}

TEST_F(CurlHttpClientTest, ARedirectLoopEndsAsANetworkError) {
  server.Redirect("/loop", "/loop");
  const auto request = client.Get(server.Url("/loop"));
  ASSERT_TRUE(PollUntilDone(client, request));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->ErrorText(), "more than 10 redirects");
  // The first request plus the ten redirects followed; the eleventh answer asks for one more and
  // ends it.
  EXPECT_EQ(server.Received().size(), 11u);
}

// The rule itself, for what the loopback server cannot show (it speaks no TLS).
TEST(CurlRedirectRule, HttpsNeverLeadsToPlainHttp) {
  struct Case {
    const char* from;
    const char* to;
    bool refused;
  };
  // Loopback at both ends excuses plain http only when the request started as plain http, so the
  // third case is refused though it never leaves the machine. The IPv6 address [::1] counts as
  // loopback too, and a target that does not parse as a URL is refused.
  const Case cases[] = {
      {"https://lang.example.org/a", "https://cdn.example.org/a", false},
      {"https://lang.example.org/a", "http://lang.example.org/a", true},
      {"https://127.0.0.1:8080/a", "http://127.0.0.1:8080/a", true},
      {"http://127.0.0.1:8080/a", "http://[::1]:8080/a", false},
      {"http://lang.example.org/a", "http://127.0.0.1/a", true},
      {"http://127.0.0.1/a", "not a url", true},
  };
  for (const Case& c : cases) {
    // The result is optional: empty means the redirect may be followed.
    EXPECT_EQ(CurlHttpClient::RefusedRedirect(c.from, c.to).has_value(), c.refused) << c.from << " -> " << c.to;
  }
}

TEST_F(CurlHttpClientTest, UrlsThatAreNotHttpFailAsNetworkErrors) {
  const std::vector<std::string> urls = {"", "file:///etc/hostname", "ftp://127.0.0.1:1/"};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    // A bad URL still yields a request that finishes through polling, so callers handle it like
    // any other network failure.
    const auto request = client.Get(url);
    ASSERT_TRUE(PollUntilDone(client, request));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->ErrorText(), "");
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(request->Body(), "");
  }
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsANetworkErrorAndLogged) {
  RefusingLoopbackPort refusing;
  const auto request = client.Get(refusing.Url("/anything"));
  int calls = 0;
  // Completion callbacks run for failures as well, and once only; a callback must check
  // IsNetworkError itself.
  request->OnComplete(owner, [&calls](const HttpRequest&) { ++calls; });
  ASSERT_TRUE(PollUntilDone(client, request));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_NE(request->ErrorText(), "");
  EXPECT_EQ(request->Status(), 0);
  EXPECT_EQ(request->Body(), "");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(LoggedErrorMentioning(refusing.Url("/anything")));
}

TEST_F(CurlHttpClientTest, SlowAnswerDoesNotHoldUpPollOrOtherRequests) {
  server.Serve("/slow", 200, "eventually", 2s);
  server.Serve("/fast", 200, "quick");
  const auto slow = client.Get(server.Url("/slow"));
  const auto fast = client.Get(server.Url("/fast"));

  client.Poll();
  EXPECT_FALSE(slow->IsDone()) << "Poll waited for the answer";

  // The fast answer must arrive while the slow one, held back for two seconds, is still pending.
  // Transfers run side by side and not one after another.
  ASSERT_TRUE(PollUntilDone(client, fast));
  EXPECT_EQ(fast->Body(), "quick");
  EXPECT_FALSE(slow->IsDone());

  ASSERT_TRUE(PollUntilDone(client, slow));
  EXPECT_FALSE(slow->IsNetworkError()) << slow->ErrorText();
  EXPECT_EQ(slow->Body(), "eventually");
}

TEST_F(CurlHttpClientTest, AnswerSlowerThanTheTotalTimeoutFails) {
  // Set before Get, so the request starts with it. The server holds its answer for 10 seconds, far
  // beyond the 200 ms allowed.
  client.SetTotalTimeout(200ms);
  server.Serve("/stall", 200, "too late", 10s);
  const auto request = client.Get(server.Url("/stall"));
  ASSERT_TRUE(PollUntilDone(client, request));
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Body(), "");
}

struct BodyLimitCase {
  std::size_t limit;  // 0: leave the default
  std::size_t bodyBytes;
  bool fails;
};

TEST_F(CurlHttpClientTest, BodyOverTheLimitIsANetworkError) {
  const std::size_t defaultLimit = CurlHttpClient::DEFAULT_MAX_BODY_BYTES;
  // The limit is inclusive: with 1000 set, a body of 1000 bytes passes and one of 1001 fails. The
  // last two rows check the same edge at the default.
  const std::vector<BodyLimitCase> cases = {
      {1000, 999, false},
      {1000, 1000, false},
      {1000, 1001, true},
      {1000, 50000, true},
      {0, defaultLimit, false},
      {0, defaultLimit + 1, true},
  };
  for (const BodyLimitCase& limitCase : cases) {
    const std::string path =
        "/body-" + std::to_string(limitCase.limit) + "-" + std::to_string(limitCase.bodyBytes);
    SCOPED_TRACE(path);
    // A new client for each case, because the rows with limit 0 need one whose limit was never
    // set.
    CurlHttpClient limited;
    if (limitCase.limit != 0) limited.SetMaxBodyBytes(limitCase.limit);
    server.Serve(path, 200, std::string(limitCase.bodyBytes, 'b'));
    const auto request = limited.Get(server.Url(path));
    ASSERT_TRUE(PollUntilDone(limited, request));
    EXPECT_EQ(request->IsNetworkError(), limitCase.fails);
    if (limitCase.fails) {
      EXPECT_NE(request->ErrorText().find("larger than"), std::string::npos) << request->ErrorText();
      // What had arrived before the limit was passed is not handed out as a partial body.
      EXPECT_EQ(request->Body(), "");
    } else {
      EXPECT_EQ(request->Body().size(), limitCase.bodyBytes);
    }
  }
}

TEST_F(CurlHttpClientTest, CallbacksOfLiveOwnersRunInsidePollOnTheCallingThreadInOrder) {
  server.Serve("/cb", 200, "x");
  const auto request = client.Get(server.Url("/cb"));
  const std::thread::id testThread = std::this_thread::get_id();
  bool polling = false;
  std::vector<std::string> calls;
  auto captured = std::make_shared<int>(0);
  // Each callback holds its own copy of captured, so the use count shows at the end whether the
  // request let go of the callbacks. The name is copied because the argument is a temporary; the
  // rest is by reference and must outlive the callbacks.
  const auto record = [&, captured](const std::string& name) {
    return [&, name, captured](const HttpRequest& finished) {
      calls.push_back(name);
      EXPECT_TRUE(polling) << name << " ran outside Poll";
      EXPECT_EQ(std::this_thread::get_id(), testThread);
      EXPECT_EQ(&finished, request.get());
      EXPECT_TRUE(finished.IsDone());
      EXPECT_EQ(finished.Body(), "x");
    };
  };
  request->OnComplete(owner, record("first"));
  auto gone = std::make_shared<char>();
  request->OnComplete(gone, record("owner gone"));
  request->OnComplete(owner, record("second"));
  // Dropping the last outside reference is enough to silence the callback, so the request must not
  // keep its owner alive.
  gone.reset();
  EXPECT_TRUE(calls.empty());

  // Polls by hand instead of through PollUntilDone, so that the flag is true only around Poll and
  // a callback run at any other moment is caught.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
    polling = true;
    client.Poll();
    polling = false;
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  // Added after completion: runs at once, and nothing runs twice on later polls.
  polling = true;
  // This one runs inside OnComplete, not Poll; the flag was set by hand so that the check in
  // record passes.
  request->OnComplete(owner, record("late"));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));
  client.Poll();
  client.Poll();
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(captured.use_count(), 2) << "callbacks that ran are still held";  // `captured` and `record`
}

TEST_F(CurlHttpClientTest, CallbackCanStartAnotherRequest) {
  server.Serve("/first", 200, "1");
  server.Serve("/second", 200, "2");
  std::shared_ptr<HttpRequest> second;
  const auto first = client.Get(server.Url("/first"));
  // Get is called from within Poll here, so the client must accept a new request while it is still
  // completing another. The assignment happens before the first request's polling returns, which
  // is why second can be checked right after.
  first->OnComplete(owner, [&](const HttpRequest&) { second = client.Get(server.Url("/second")); });
  ASSERT_TRUE(PollUntilDone(client, first));
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(PollUntilDone(client, second));
  EXPECT_EQ(second->Body(), "2");
}

TEST_F(CurlHttpClientTest, DestroyedClientDropsPendingRequestsWithoutCallbacks) {
  server.Serve("/never", 200, "unseen", 10s);
  auto captured = std::make_shared<int>(0);
  bool called = false;
  std::shared_ptr<HttpRequest> request;
  {
    CurlHttpClient doomed;
    request = doomed.Get(server.Url("/never"));
    request->OnComplete(owner, [&called, captured](const HttpRequest&) { called = true; });
    doomed.Poll();
  }
  // The request outlives its client and stays unfinished for good, so code waiting on IsDone alone
  // would wait forever.
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(called);
  // Only the local pointer is left, although the request is still held: the callback and its
  // captures were released without being run.
  EXPECT_EQ(captured.use_count(), 1) << "the dropped callback is still held";
}

}  // namespace
}  // namespace engine
