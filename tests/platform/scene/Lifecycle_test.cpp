/*
 * Pins down when components get their lifecycle calls and what survives destroys and scene loads.
 * Most tests hand a shared journal to Recorder components, drive the runtime with Step and compare
 * the journal with the exact sequence expected. Changes asked for inside a frame, and destroys at
 * any time, wait for the end of a frame, while a load asked for outside one happens at once. The
 * SceneTree tests check world transforms and lookups by type, tag, name and path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"

using namespace engine;

namespace {

// Writes every lifecycle call it gets into a shared journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  int updates = 0;

 protected:
  void Created() override { journal_.push_back(label_ + ".created"); }
  void Enabled() override { journal_.push_back(label_ + ".enabled"); }
  void Started() override { journal_.push_back(label_ + ".started"); }
  void Update(float) override {
    ++updates;
    journal_.push_back(label_ + ".update");
  }
  void Disabled() override { journal_.push_back(label_ + ".disabled"); }
  void Destroyed() override { journal_.push_back(label_ + ".destroyed"); }

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, SceneBuildCreatesEverythingBeforeAnyStart) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  runtime.RegisterScene("Game", [&](Runtime& rt) {
    SceneObject& a = rt.CreateObject("a");
    a.AddComponent<Recorder>(journal, "a");
    SceneObject& b = rt.CreateObject("b", &a);
    b.AddComponent<Recorder>(journal, "b");
    // Comes first in the expected journal: no component gets Created until the scene's build
    // function has returned.
    journal.push_back("built");
  });
  runtime.LoadScene("Game");
  runtime.Step(0.016f);
  // Created and Enabled come as a pair for each component, parent before child. Started waits
  // until all are created, so a component can count on the others existing by then.
  EXPECT_EQ(journal, (Journal{"built", "a.created", "a.enabled", "b.created", "b.enabled", "a.started", "b.started",
                              "a.update", "b.update"}));
  EXPECT_EQ(runtime.ActiveSceneName(), "Game");
}

// Components with nothing to do each frame drop out of the updates; the others keep their creation order.
TEST(Lifecycle, UpdatesSkipIdleComponentsAndKeepCreationOrder) {
  struct Idle : Component {};
  // Declares no Update of its own, yet must still be updated, because it inherits one from
  // Recorder.
  struct LateRecorder : Recorder {
    using Recorder::Recorder;
  };
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  SceneObject& object = runtime.CreateObject("o");
  object.AddComponent<Idle>();
  Recorder& a = object.AddComponent<Recorder>(journal, "a");
  object.AddComponent<Idle>();
  runtime.CreateObject("p").AddComponent<LateRecorder>(journal, "b");
  runtime.Step(0.016f);
  // Drops the creation calls, so only what follows is compared.
  journal.clear();
  runtime.Step(0.016f);
  a.SetEnabled(false);
  runtime.Step(0.016f);
  // Coming back must not put a at the end of the updates: the last frame still runs a before b.
  a.SetEnabled(true);
  runtime.Step(0.016f);
  EXPECT_EQ(journal, (Journal{"a.update", "b.update", "a.disabled", "b.update", "a.enabled", "a.update", "b.update"}));
}

TEST(Lifecycle, DeactivateReactivateAndDestroyOrder) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  SceneObject& object = runtime.CreateObject("o");
  object.AddComponent<Recorder>(journal, "o");
  runtime.Step(0.016f);
  object.SetActive(false);
  runtime.Step(0.016f);  // no update while inactive
  object.SetActive(true);
  runtime.Step(0.016f);
  runtime.Destroy(object);
  // Marks the moment of the request, which shows that Disabled and Destroyed come later, after one
  // more update.
  journal.push_back("asked");
  runtime.Step(0.016f);  // the update still runs in the frame the destroy was asked for
  // Reactivating gives Enabled again but not Started, which a component gets once.
  EXPECT_EQ(journal, (Journal{"o.created", "o.enabled", "o.started", "o.update", "o.disabled", "o.enabled", "o.update",
                              "asked", "o.update", "o.disabled", "o.destroyed"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  runtime.RegisterScene("S", [&](Runtime& rt) {
    SceneObject& hidden = rt.CreateObject("hidden");
    // Deactivated before the component is added, so the component begins its life on an inactive
    // object.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(journal, "h");
  });
  runtime.LoadScene("S");
  runtime.Step(0.016f);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(runtime.FindNamed("hidden"), nullptr);  // inactive objects are not found by name
  // Reached through the root list, because a search by name does not return inactive objects.
  runtime.SceneRoots()[0]->SetActive(true);
  runtime.Step(0.016f);
  EXPECT_EQ(journal, (Journal{"h.created", "h.enabled", "h.started", "h.update"}));
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  SceneObject& object = runtime.CreateObject("o");
  runtime.Step(0.016f);
  auto& recorder = runtime.CopyTemplate([&](Runtime& rt, SceneObject* parent) -> SceneObject& {
    SceneObject& child = rt.CreateObject("child", parent);
    // Disabled while the template is still being built. Unlike an inactive object, this holds back
    // only Enabled and Started, and Created still runs.
    child.AddComponent<Recorder>(journal, "c").SetEnabled(false);
    return child;
  }, &object);
  runtime.Step(0.016f);
  EXPECT_EQ(journal, (Journal{"c.created"}));
  recorder.FindComponent<Recorder>()->SetEnabled(true);
  runtime.Step(0.016f);
  EXPECT_EQ(journal, (Journal{"c.created", "c.enabled", "c.started", "c.update"}));
}

TEST(Lifecycle, HandlesOfDestroyedObjectsReadEmptyAfterTheFrame) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  SceneObject& object = runtime.CreateObject("o");
  auto& recorder = object.AddComponent<Recorder>(journal, "o");
  // One handle to the object and one to its component: destroying the object must empty both.
  Handle<SceneObject> objectHandle = HandleOf(object);
  Handle<Recorder> componentHandle = HandleOf(recorder);
  runtime.Destroy(object);
  EXPECT_TRUE(objectHandle);  // deferred to the end of the frame
  runtime.Step(0.016f);
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(runtime.LiveObjectCount(), 0u);
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  SceneObject& object = runtime.CreateObject("o");
  auto& recorder = object.AddComponent<Recorder>(journal, "o");
  runtime.Step(0.016f);
  runtime.Destroy(recorder);
  runtime.Step(0.016f);
  // The object reference is still valid here, since only the component was destroyed.
  EXPECT_EQ(object.FindComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal.back(), "o.destroyed");
}

TEST(Lifecycle, SceneLoadKeepsOnlySurvivors) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  runtime.RegisterScene("First", [&](Runtime& rt) {
    SceneObject& keeper = rt.CreateObject("keeper");
    keeper.AddComponent<Recorder>(journal, "keeper");
    rt.KeepAcrossLoads(keeper);
    rt.CreateObject("local").AddComponent<Recorder>(journal, "local");
  });
  runtime.RegisterScene("Second", [&](Runtime& rt) { rt.CreateObject("fresh"); });
  // Index 0 is the scene registered first, which is why "Second" reports build index 1 below.
  runtime.LoadScene(0);
  runtime.Step(0.016f);
  journal.clear();
  runtime.LoadScene("Second");  // outside a frame: at once
  EXPECT_EQ(runtime.ActiveSceneName(), "Second");
  EXPECT_EQ(runtime.ActiveSceneBuildIndex(), 1);
  EXPECT_NE(runtime.FindNamed("keeper"), nullptr);
  EXPECT_NE(runtime.FindNamed("fresh"), nullptr);
  EXPECT_EQ(runtime.FindNamed("local"), nullptr);
  // Nothing from the keeper appears: surviving a load neither disables it nor creates it again.
  EXPECT_EQ(journal, (Journal{"local.disabled", "local.destroyed"}));
}

TEST(Lifecycle, SceneLoadAskedInAFrameHappensAtItsEnd) {
  HeadlessRuntime runtime;
  int updatesAfterAsk = 0;
  struct Loader : Component {
    // Points at a count in the test, because the loader is gone by the time the count is read.
    int* counter;
    bool asked = false;
    explicit Loader(int* counter) : counter(counter) {}
    void Update(float) override {
      if (asked) ++*counter;
      if (!asked) {
        asked = true;
        GetRuntime().LoadScene("B");
        // Runs after the request in the same call, so the component must outlive LoadScene. A load
        // done on the spot would destroy it while its Update is still running.
        ++*counter;
      }
    }
  };
  runtime.RegisterScene("A", [&](Runtime& rt) { rt.CreateObject("loader").AddComponent<Loader>(&updatesAfterAsk); });
  runtime.RegisterScene("B", [&](Runtime&) {});
  runtime.LoadScene("A");
  runtime.Step(0.016f);
  EXPECT_EQ(runtime.ActiveSceneName(), "B");
  // The single update that made the request: `asked` was false at its start, so only the increment
  // after LoadScene counted.
  EXPECT_EQ(updatesAfterAsk, 1);
  EXPECT_EQ(runtime.FindNamed("loader"), nullptr);
}

TEST(Lifecycle, LoadingAnUnknownSceneIsLoggedAndChangesNothing) {
  HeadlessRuntime runtime;
  runtime.RegisterScene("A", [](Runtime& rt) { rt.CreateObject("a"); });
  runtime.LoadScene("A");
  // Empties the log, so the two lines counted below come from the two failed loads.
  Log::Clear();
  runtime.LoadScene("Nowhere");
  // Only index 0 is registered, so a number out of range must fail in the same way as an unknown
  // name.
  runtime.LoadScene(7);
  EXPECT_EQ(runtime.ActiveSceneName(), "A");
  EXPECT_EQ(Log::Lines().size(), 2u);
  EXPECT_EQ(Log::Lines()[0].level, LogLevel::ERROR);
}

// The game's long-lived managers: the first one created wins, a later copy destroys itself.
namespace {
class Single : public Component {
 public:
  // Static, so it outlives a runtime and has to be cleared when its component is destroyed.
  static inline Single* instance = nullptr;
  static inline int loads = 0;

 protected:
  void Created() override {
    if (instance) {
      // Destroying is deferred, so the later copy lives on until the end of a frame. It returns
      // without claiming the instance or asking to be kept.
      GetRuntime().Destroy(Object());
      return;
    }
    instance = this;
    ++loads;
    GetRuntime().KeepAcrossLoads(Object());
  }
  void Destroyed() override {
    // A later copy gets this call as well, and without the check it would clear the pointer to the
    // first one.
    if (instance == this) instance = nullptr;
  }
};
}  // namespace

TEST(Lifecycle, FirstCreatedSingleInstanceWins) {
  Single::loads = 0;
  {
    // In a scope of its own, so that its teardown has destroyed the manager before the last check.
    HeadlessRuntime runtime;
    runtime.RegisterScene("Menu", [](Runtime& rt) { rt.CreateObject("manager").AddComponent<Single>(); });
    runtime.LoadScene("Menu");
    Single* first = Single::instance;
    ASSERT_NE(first, nullptr);
    runtime.Step(0.016f);
    // Builds a second manager beside the surviving one, and the following frame removes it again.
    runtime.LoadScene("Menu");
    runtime.Step(0.016f);
    EXPECT_EQ(Single::instance, first);
    EXPECT_EQ(Single::loads, 1);
    EXPECT_EQ(runtime.FindComponentsInScene<Single>().size(), 1u);
  }
  EXPECT_EQ(Single::instance, nullptr);  // the next runtime starts clean
}

TEST(SceneTree, WorldTransformFollowsParents) {
  HeadlessRuntime runtime;
  SceneObject& parent = runtime.CreateObject("parent");
  parent.GetTransform().SetLocalPosition({1, 2, 0});
  parent.GetTransform().SetLocalRotation(90);
  parent.GetTransform().SetLocalScale({2, 2, 1});
  SceneObject& child = runtime.CreateObject("child", &parent);
  child.GetTransform().SetLocalPosition({1, 0, 0});
  child.GetTransform().SetLocalScale({-1, 1, 1});
  // The parent scales (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and adds its own position
  // (1, 2), giving (1, 4).
  const Vector3 world = child.GetTransform().Position();
  EXPECT_NEAR(world.x, 1, 1e-5);
  EXPECT_NEAR(world.y, 4, 1e-5);
  EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90);
  EXPECT_EQ(child.GetTransform().WorldScale(), (Vector3{-2, 2, 1}));
  // Sets a world position, which has to be carried back through the parent: (-1, -2) from its
  // origin, turned back to (-2, 1), halved to (-1, 0.5) as the local position.
  child.GetTransform().SetPosition({0, 0, 0});
  const Vector3 back = child.GetTransform().Position();
  EXPECT_NEAR(back.x, 0, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
  // Re-parenting keeps the world position.
  child.SetParent(nullptr);
  // Without a parent, local and world positions are the same, so x goes from -1 to 0.
  EXPECT_NEAR(child.GetTransform().LocalPosition().x, 0, 1e-5);
  EXPECT_EQ(runtime.SceneRoots().size(), 2u);
}

TEST(SceneTree, FindsByTypeTagNameAndPath) {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  HeadlessRuntime runtime;
  SceneObject& canvas = runtime.CreateObject("Canvas");
  SceneObject& bar = runtime.CreateObject("RadialProgressBar", &canvas);
  SceneObject& loading = runtime.CreateObject("LoadingBar", &bar);
  loading.SetTag("Loader");
  loading.AddComponent<Recorder>(journal, "r");
  // The path starts below the object it is called on, and each part between slashes names a direct
  // child.
  EXPECT_EQ(canvas.FindChild("RadialProgressBar/LoadingBar"), &loading);
  EXPECT_EQ(canvas.FindChild("RadialProgressBar"), &bar);
  EXPECT_EQ(canvas.FindChild("LoadingBar"), nullptr);  // not a direct child
  EXPECT_EQ(canvas.FindChild("RadialProgressBar/Missing"), nullptr);
  EXPECT_EQ(runtime.FindTagged("Loader"), &loading);
  EXPECT_NE(runtime.FindComponentInScene<Recorder>(), nullptr);
  EXPECT_NE(canvas.FindComponentInTree<Recorder>(), nullptr);
  // Deactivates the middle object, not the one searched for: the tag and type searches must lose
  // it through its parent.
  bar.SetActive(false);
  EXPECT_EQ(runtime.FindTagged("Loader"), nullptr);
  EXPECT_EQ(runtime.FindComponentInScene<Recorder>(), nullptr);
  EXPECT_EQ(canvas.FindChild("RadialProgressBar/LoadingBar"), &loading);  // paths find inactive children
}

TEST(Lifecycle, AComponentKeepingItsObjectAcrossLoadsWhileWakingSkipsNoOtherRoot) {
  Journal journal;
  HeadlessRuntime runtime;
  struct Keeper : Component {
    // Moves its own root out of the scene's list while the runtime is waking the objects in that
    // list. Going on by position would then pass over "next", which has slid into the freed place.
    void Created() override { GetRuntime().KeepAcrossLoads(Object()); }
  };
  runtime.RegisterScene("S", [&](Runtime& rt) {
    rt.CreateObject("keeper").AddComponent<Keeper>();
    rt.CreateObject("next").AddComponent<Recorder>(journal, "next");
  });
  runtime.LoadScene("S");
  // No Step has run, so Created and Enabled come from the load itself, and Started is still to
  // come.
  EXPECT_EQ(journal, (Journal{"next.created", "next.enabled"}));
}
