/*
 * Tests that hooks run in the order they were added and end together with their owner. An owner
 * may be a component, a plain address, an address with a lifetime token, or a shared object. The
 * DrawHooks fixture registers named hooks on a runtime's draw list and reads back who ran in one
 * frame, while the HookListRuns tests drive a bare list, also changing it from inside a running
 * hook. The last test applies the same ownership to tap interceptors, where a hook's result
 * decides whether the next is asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/scene/HookList.h"

using namespace engine;

namespace {

class Owner : public Component {};

struct DrawHooks : ::testing::Test {
  std::vector<std::string> ran;  // declared before the runtime, whose frames write to it
  HeadlessRuntime runtime;
  // Created through the runtime, so both owners must stay declared after it.
  Owner& first = runtime.CreateObject("first").AddComponent<Owner>();
  Owner& second = runtime.CreateObject("second").AddComponent<Owner>();

  void Register(HookOwner owner, std::string name) {
    runtime.Hooks().draw.Add(std::move(owner), [this, name] { ran.push_back(name); });
  }
  std::vector<std::string> Frame() {
    // Cleared first, so the result holds the hooks of this one frame.
    ran.clear();
    runtime.Step(0.016f);
    return ran;
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(DrawHooks, EveryRegistrationRunsInTheOrderItWasAdded) {
  Register(first, "first");
  Register(second, "second");
  // Any stable address can act as owner; the vector is not used as one for its contents.
  Register(&ran, "service");
  EXPECT_EQ(Frame(), (Names{"first", "second", "service"}));
  EXPECT_EQ(runtime.Hooks().draw.Count(), 3u);
}

TEST_F(DrawHooks, ADestroyedComponentsHookEndsAndTheOthersStay) {
  Register(first, "first");
  Register(second, "second");
  runtime.Destroy(first.Object());
  EXPECT_EQ(Frame(), (Names{"first", "second"}));  // destroyed at the end of the frame, drawn in it
  EXPECT_EQ(Frame(), (Names{"second"}));
  EXPECT_FALSE(runtime.Hooks().draw.Has(&first));
}

TEST_F(DrawHooks, AServiceHookEndsWithItsLifetimeToken) {
  auto lifetime = std::make_shared<char>();
  // The first part identifies the owner, the second is the token. The list must not keep the token
  // alive, or the reset below would not end the hook.
  Register({&lifetime, lifetime}, "renderer");
  Register(second, "second");
  EXPECT_EQ(Frame(), (Names{"renderer", "second"}));
  lifetime.reset();
  EXPECT_EQ(Frame(), (Names{"second"}));
}

TEST_F(DrawHooks, RemovingAnOwnerEndsOnlyItsHooks) {
  Register(&ran, "service a");
  Register(first, "first");
  Register(&ran, "service b");
  // One call ends both hooks of this owner, though another owner's hook stands between them.
  runtime.Hooks().draw.Remove(&ran);
  EXPECT_EQ(Frame(), (Names{"first"}));
}

TEST(HookListRuns, AHookAddedWhileTheListRunsWaitsForTheNextRun) {
  HookList<void()> hooks;
  std::vector<int> ran;
  hooks.Add(&ran, [&] {
    ran.push_back(1);
    // The guard adds the second hook during the first run only; without it each run would add one
    // more.
    if (ran.size() == 1) hooks.Add(&hooks, [&] { ran.push_back(2); });
  });
  hooks.RunAll();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  hooks.RunAll();
  EXPECT_EQ(ran, (std::vector<int>{1, 1, 2}));
}

TEST(HookListRuns, AHookRemovedWhileTheListRunsIsNotCalled) {
  HookList<void()> hooks;
  int owner = 0;
  std::vector<int> ran;
  hooks.Add(&ran, [&] {
    ran.push_back(1);
    hooks.Remove(&owner);
  });
  // Added after the hook that removes it, so it is still waiting for its turn when it is taken off
  // the list.
  hooks.Add(&owner, [&] { ran.push_back(2); });
  hooks.RunAll();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(hooks.Count(), 1u);
}

TEST(HookListRuns, AnObjectsHookEndsWhenTheObjectGoesAndNobodysNeverRuns) {
  HookList<void()> hooks;
  std::vector<std::string> ran;
  auto object = std::make_shared<int>(0);
  hooks.Add(object, [&] { ran.push_back("object"); });
  // An empty owner counts as already gone, so its hook does not run even once.
  hooks.Add({}, [&] { ran.push_back("nobody"); });
  hooks.RunAll();
  EXPECT_EQ(ran, (Names{"object"}));
  object.reset();
  hooks.RunAll();
  EXPECT_EQ(ran, (Names{"object"}));
  // Ended hooks must leave the list, not just be passed over.
  EXPECT_EQ(hooks.Count(), 0u);
}

TEST(TapInterceptors, TheFirstThatTakesATapEndsItsRoundAndDestroyingAnOwnerLeavesTheOthers) {
  HeadlessRuntime runtime;
  Owner& top = runtime.CreateObject("top").AddComponent<Owner>();
  std::vector<std::string> asked;
  auto& interceptors = runtime.GetInput().TapInterceptors();
  interceptors.Add(top, [&](Vector3 p) {
    asked.push_back("top");
    // Takes taps above 1000 only: 1500 ends the round here, while 500 is refused and goes on to
    // the next interceptor.
    return p.y > 1000;
  });
  interceptors.Add(&asked, [&](Vector3) {
    asked.push_back("bottom");
    return true;
  });
  runtime.Tap(10, 1500);
  runtime.Step(0.016f);
  EXPECT_EQ(asked, (std::vector<std::string>{"top"}));
  asked.clear();
  runtime.Tap(10, 500);
  runtime.Step(0.016f);
  EXPECT_EQ(asked, (std::vector<std::string>{"top", "bottom"}));
  EXPECT_TRUE(runtime.GetInput().Taps().empty());  // taken: the world never saw it

  runtime.Destroy(top.Object());
  runtime.Step(0.016f);
  asked.clear();
  // The same tap that the top one took before now reaches the bottom one, since its owner is gone.
  runtime.Tap(10, 1500);
  runtime.Step(0.016f);
  EXPECT_EQ(asked, (std::vector<std::string>{"bottom"}));
}
