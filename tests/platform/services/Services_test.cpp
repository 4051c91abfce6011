/*
 * Drives a runtime that was given no providers and checks that a call to each service still ends
 * with a defined result. A call returns before its reply is heard; a later poll, run by
 * Runtime::Step or by Services::Poll, delivers it, so the tests look once before the step and once
 * after. Replies belong to an owner held by a shared_ptr, and some tests drop that owner before
 * the poll to see the reply discarded. The last two tests cover the Services record itself: what a
 * null argument to its setters leaves in place, and when a provider learns of its runtime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Runtime.h"
#include "platform/services/NullAdvertising.h"
#include "platform/services/NullGameServices.h"
#include "platform/services/NullLinkOpener.h"
#include "platform/services/NullShareSheet.h"
#include "support/ScratchFolder.h"

using namespace engine;

namespace {

// A runtime made with no provider at all: every service is its null provider.
struct NoProviders : ::testing::Test {
  // Must stay the first member: the initializer of runtime reads folder.Path(), and members are
  // destroyed in reverse order, so the folder outlives the runtime that uses it.
  testsupport::ScratchFolder folder;
  Runtime runtime{{.folders = AppFolders(folder.Path() / "assets", folder.Path() / "data", folder.Path() / "cache")}};
  Services& services = runtime.GetServices();
  std::shared_ptr<char> owner = std::make_shared<char>();  // who the replies belong to
};

class Heard : public AdvertisingListener {
 public:
  std::vector<std::pair<std::string, ShowResult>> finished;
  void OnAdsReady(const std::string&) override {}
  void OnAdsError(const std::string&) override {}
  void OnAdsStarted(const std::string&) override {}
  void OnAdsFinished(const std::string& placement, ShowResult result) override {
    finished.emplace_back(placement, result);
  }
};

// A null provider that remembers the runtime it was attached to.
template <class Null>
struct Attached : Null {
  // Points at a variable of the test, which therefore has to outlive the provider's Attach call.
  // It is written there and nowhere else, so a null afterwards means Attach was not called.
  Runtime** to;
  explicit Attached(Runtime** to) : to(to) {}
  void Attach(Runtime& runtime) override { *to = &runtime; }
};

}  // namespace

TEST_F(NoProviders, HttpRequestsFailOnTheNextFrame) {
  auto request = services.Http().Get("http://127.0.0.1:1/");
  EXPECT_FALSE(request->IsDone());
  runtime.Step(0.016f);
  EXPECT_TRUE(request->IsNetworkError());
}

TEST_F(NoProviders, GameServiceCallsFailLaterWithTheirMessage) {
  std::vector<std::string> failures;
  auto record = [&](const ServiceResult& result) {
    if (!result.success) failures.push_back(result.message);
  };
  services.Games().SignIn(owner, record);
  services.Games().SaveGame("slot", "bytes", owner, record);
  // The owner is alive when the score is submitted and gone before the poll, so this checks that
  // ownership is looked at on delivery.
  auto gone = std::make_shared<char>();
  services.Games().SubmitScore("board", 1, 0, gone, record);
  gone.reset();  // its reply reaches nobody
  services.Games().FetchSavedGames(owner, [&](const ServiceResult& result, const auto& games) {
    record(result);
    EXPECT_TRUE(games.empty());
  });
  services.Games().UnlockAchievement("first");
  EXPECT_TRUE(failures.empty());  // replies arrive through a poll, never inside the call
  runtime.Step(0.016f);
  // Five calls give three messages: sign-in, save and fetch. The score lost its owner, and the
  // unlock takes no callback.
  EXPECT_EQ(failures, std::vector<std::string>(3, NullGameServices::NO_SERVICE));
  EXPECT_EQ(services.Games().GetPlayerState(), PlayerState::SIGNED_OUT);
}

TEST_F(NoProviders, NoVideoIsEverReadyAndOneShownAnywayFails) {
  auto listener = std::make_shared<Heard>();
  services.Ads().Initialize("game", true);
  // The first argument is the owner that ties the listener to a lifetime, the second the object to
  // call; here both are the same Heard.
  services.Ads().AddListener(listener, *listener);
  EXPECT_FALSE(services.Ads().IsReady("rewardedVideo"));
  services.Ads().Show("rewardedVideo");
  runtime.Step(0.016f);
  // An ASSERT, because the next line indexes element 0 and must not run on an empty vector.
  ASSERT_EQ(listener->finished.size(), 1u);
  EXPECT_EQ(listener->finished[0], std::make_pair(std::string("rewardedVideo"), ShowResult::FAILED));
}

TEST_F(NoProviders, AnalyticsEndsItsInitialisationUninitialisedAndDropsEvents) {
  bool done = false;
  services.Tracking().Initialize(owner, [&] { done = true; }, [](bool) {});
  // Logged before the step, while the initialisation has not yet reported its end.
  services.Tracking().LogEvent("level_achieved", 1.0, {{"level", "3"}});
  runtime.Step(0.016f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(services.Tracking().IsInitialized());
}

TEST_F(NoProviders, ASharesEndsNotSharedOnTheNextFrameForAnOwnerStillThere) {
  std::vector<std::pair<ShareResult, std::string>> heard;
  auto gone = std::make_shared<char>();
  // Loops over addresses, so the loop adds no shared_ptr copy that could keep an owner alive.
  for (const auto* who : {&owner, &gone}) {
    ShareRequest request;
    request.AddFile("picture.png", "").SetSubject("subject").SetText("text").SetCallback(
        *who, [&](ShareResult result, const std::string& app) { heard.emplace_back(result, app); });
    services.Sharing().Share(std::move(request));
  }
  gone.reset();
  EXPECT_TRUE(heard.empty());
  runtime.Step(0.016f);
  // Two shares were made and one entry is expected, the one of the owner that still exists.
  EXPECT_EQ(heard, (std::vector<std::pair<ShareResult, std::string>>{{ShareResult::NOT_SHARED, ""}}));
}

TEST(ServicesRecord, AnEmptyProviderIsReplacedByItsNullProvider) {
  Services services;
  services.SetGames(nullptr).SetAds(nullptr).SetHttp(nullptr).SetTracking(nullptr).SetSharing(nullptr);
  // A dynamic_cast of a pointer gives null on a mismatch, so a non-null result proves the concrete
  // type. Ads, tracking and HTTP are checked by behaviour instead.
  EXPECT_NE(dynamic_cast<NullShareSheet*>(&services.Sharing()), nullptr);
  EXPECT_NE(dynamic_cast<NullGameServices*>(&services.Games()), nullptr);
  EXPECT_FALSE(services.Ads().IsReady("any"));
  EXPECT_FALSE(services.Tracking().IsInitialized());
  auto request = services.Http().Get("http://127.0.0.1:1/");
  // No runtime exists in this test, so nothing else would poll and the request would stay pending.
  services.Poll();
  EXPECT_TRUE(request->IsNetworkError());
}

TEST(ServicesRecord, EveryProviderThatDrawsIsAttachedToTheRuntimeItServes) {
  const std::vector<std::pair<const char*, std::function<void(Services&, Runtime**)>>> slots{
      {"games", [](Services& s, Runtime** to) { s.SetGames(std::make_unique<Attached<NullGameServices>>(to)); }},
      {"ads", [](Services& s, Runtime** to) { s.SetAds(std::make_unique<Attached<NullAdvertising>>(to)); }},
      {"links", [](Services& s, Runtime** to) { s.SetLinks(std::make_unique<Attached<NullLinkOpener>>(to)); }},
      {"sharing", [](Services& s, Runtime** to) { s.SetSharing(std::make_unique<Attached<NullShareSheet>>(to)); }},
  };
  testsupport::ScratchFolder folder;
  const AppFolders folders(folder.Path() / "assets", folder.Path() / "data", folder.Path() / "cache");
  for (const auto& [name, install] : slots) {
    SCOPED_TRACE(name);
    // Both pointers start as null for each slot, so an address left by the previous provider
    // cannot satisfy the checks. They are declared before the runtime and outlive the providers
    // that write to them.
    Runtime* givenFirst = nullptr;
    Runtime* installedLater = nullptr;
    RuntimeSetup setup{.folders = folders};
    install(setup.services, &givenFirst);
    Runtime runtime(std::move(setup));
    EXPECT_EQ(givenFirst, &runtime);  // when the runtime is made
    install(runtime.GetServices(), &installedLater);
    EXPECT_EQ(installedLater, &runtime);  // when installed in a running one
  }
}
