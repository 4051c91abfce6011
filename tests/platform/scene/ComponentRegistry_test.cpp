/*
 * Checks the runtime's component searches against a plain recursive walk of the scene tree, which
 * serves as the reference for both content and order. One test applies named changes to a small
 * fixed forest, and another makes a long run of random changes and compares after each step. The
 * last two cover searches made while an object is being taken down, and references to a result
 * list held while another type is searched. Destroying is deferred to the end of a frame, so
 * several cases need a Step before the tree really changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/loop/Random.h"

using namespace engine;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
// A searched type that is not a component itself.
struct Marker {
  virtual ~Marker() = default;
};
// Component and Marker are sibling bases, so the walk gets from one to the other by a sideways
// dynamic_cast, and the searches must hand out the same Marker pointers.
struct Marked : Component, Marker {};

// The search as a walk of the tree: the scene's roots, then the surviving ones, each object's own
// components before its children, inactive subtrees skipped.
template <class T>
void Walk(const SceneObject& object, std::vector<T*>& out) {
  // Leaving here prunes the children too, so an active child under an inactive parent is not
  // found.
  if (!object.ActiveInTree()) return;
  for (const auto& component : object.Components()) {
    // The cast also accepts derived types: in the forest as built, a walk for Base collects the
    // components of a, a1 and b1, in that order.
    if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
  }
  for (const auto& child : object.Children()) Walk(*child, out);
}

template <class T>
std::vector<T*> WalkScene(const Runtime& runtime) {
  std::vector<T*> out;
  for (const auto* roots : {&runtime.SceneRoots(), &runtime.PersistentRoots()}) {
    for (const auto& root : *roots) Walk(*root, out);
  }
  return out;
}

template <class T>
void ExpectSameAsWalk(const Runtime& runtime) {
  const std::vector<T*> walked = WalkScene<T>(runtime);
  // Comparing vectors checks order and duplicates as well as membership.
  EXPECT_EQ(runtime.FindComponentsInScene<T>(), walked);
  // The single search must return the first in tree order, or null when the walk found nothing.
  EXPECT_EQ(runtime.FindComponentInScene<T>(), walked.empty() ? nullptr : walked.front());
}

void ExpectSearchesMatchTheWalk(const Runtime& runtime) {
  ExpectSameAsWalk<Base>(runtime);
  ExpectSameAsWalk<Derived>(runtime);
  ExpectSameAsWalk<Other>(runtime);
  ExpectSameAsWalk<Marker>(runtime);
}

// Two roots, each with a child, holding components of every kind:
//   a [Base]           b [Other]
//   └ a1 [Derived]     └ b1 [Base, Marked]
struct Forest {
  SceneObject& a;
  SceneObject& a1;
  SceneObject& b;
  SceneObject& b1;

  // Members are initialized in the order they are declared, so a and b must stay ahead of a1 and
  // b1, which take their addresses as parents.
  explicit Forest(Runtime& rt)
      : a(rt.CreateObject("a")), a1(rt.CreateObject("a1", &a)), b(rt.CreateObject("b")), b1(rt.CreateObject("b1", &b)) {
    a.AddComponent<Base>();
    a1.AddComponent<Derived>();
    b.AddComponent<Other>();
    b1.AddComponent<Base>();
    b1.AddComponent<Marked>();
  }
};

}  // namespace

// Each case changes the forest; the searches must then give what a walk of the tree gives, and the first
// Base found is named.
TEST(ComponentRegistry, SearchesFindWhatATreeWalkFinds) {
  struct Case {
    const char* name;
    std::function<void(HeadlessRuntime&, Forest&)> change;
    // Name of the object that holds the first Base or Derived after the change. With a inactive,
    // for example, a1 is hidden as well and b has only an Other, so the answer is b1.
    const char* firstBase;
  };
  const std::vector<Case> cases{
      {"as built", [](HeadlessRuntime&, Forest&) {}, "a"},
      {"a root deactivated hides its subtree", [](HeadlessRuntime&, Forest& f) { f.a.SetActive(false); }, "b1"},
      {"a parent reactivated shows it again",
       [](HeadlessRuntime&, Forest& f) {
         f.a.SetActive(false);
         f.a.SetActive(true);
       },
       "a"},
      {"a child deactivated", [](HeadlessRuntime&, Forest& f) { f.a1.SetActive(false); }, "a"},
      {"disabled components are still found",
       [](HeadlessRuntime&, Forest& f) {
         for (const auto& component : f.a.Components()) component->SetEnabled(false);
       },
       "a"},
      {"a child reparented to a later root comes after its children",
       [](HeadlessRuntime&, Forest& f) { f.a1.SetParent(&f.b); }, "a"},
      {"a root reparented under a later one",
       [](HeadlessRuntime&, Forest& f) { f.a.SetParent(&f.b1); }, "b1"},
      {"a child made a root goes last among the roots",
       [](HeadlessRuntime&, Forest& f) {
         // With a out of the way, the first Base must come from the roots after it: b, which has
         // none, then b1.
         f.a.SetActive(false);
         f.b1.SetParent(nullptr);
       },
       "b1"},
      {"a component added later to an earlier object",
       [](HeadlessRuntime&, Forest& f) {
         f.a.SetActive(false);
         // This Base is newer than the one on b1 but sits on an object earlier in the tree, so it
         // must come first: the order is that of the tree, not of creation.
         f.b.AddComponent<Base>();
       },
       "b"},
      {"an object kept across loads comes after the scene's roots",
       [](HeadlessRuntime& rt, Forest& f) { rt.KeepAcrossLoads(f.a); }, "b1"},
      {"a child kept across loads leaves its parent",
       [](HeadlessRuntime& rt, Forest& f) { rt.KeepAcrossLoads(f.b1); }, "a"},
      {"a destroyed object is found until the end of the frame",
       [](HeadlessRuntime& rt, Forest& f) { rt.Destroy(f.a); }, "a"},
      {"and gone after it",
       [](HeadlessRuntime& rt, Forest& f) {
         rt.Destroy(f.a);
         // The destroy takes effect at the end of this frame; the case before leaves the step out
         // and still finds a.
         rt.Step(0.016f);
       },
       "b1"},
      {"a destroyed component goes at the end of the frame; a derived one is found by its base",
       [](HeadlessRuntime& rt, Forest& f) {
         // Its only component, the Base. The object a stays, and the next match is the Derived on
         // its child a1.
         rt.Destroy(*f.a.Components()[0]);
         rt.Step(0.016f);
       },
       "a1"},
      {"a scene load keeps only the surviving objects",
       [](HeadlessRuntime& rt, Forest& f) {
         rt.KeepAcrossLoads(f.b);
         rt.LoadScene("Empty");
       },
       "b1"},
      {"the new scene's objects come before the surviving ones",
       [](HeadlessRuntime& rt, Forest& f) {
         rt.KeepAcrossLoads(f.a);
         // Outside a frame a load happens at once, so no Step is needed before the searches.
         rt.LoadScene("Fresh");
       },
       "fresh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new runtime for each case, so that no change carries over into the next.
    HeadlessRuntime runtime;
    runtime.RegisterScene("Empty", [](Runtime&) {});
    runtime.RegisterScene("Fresh", [](Runtime& rt) { rt.CreateObject("fresh").AddComponent<Base>(); });
    Forest forest(runtime);
    // Runs one frame first, so the change meets objects that have already been through a frame,
    // not freshly made ones.
    runtime.Step(0.016f);
    c.change(runtime, forest);
    ExpectSearchesMatchTheWalk(runtime);
    Base* first = runtime.FindComponentInScene<Base>();
    // Stops here on null, because the next line dereferences it.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), c.firstBase);
  }
}

// A long seeded run of random tree changes; after each one the searches agree with the walk.
TEST(ComponentRegistry, RandomTreeChangesKeepSearchesInTreeOrder) {
  HeadlessRuntime runtime;
  runtime.RegisterScene("Next", [](Runtime& rt) { rt.CreateObject("built").AddComponent<Derived>(); });
  // The fixed seed makes the run repeatable, so the step number in a failure is enough to get back
  // to it.
  Random random(11);
  // Handles, not pointers: objects go away through destroys and scene loads, and a handle then
  // reads empty.
  std::vector<Handle<SceneObject>> objects;
  // Null while there is nothing to pick, which the cases below must allow for. The indexing relies
  // on Range leaving out its upper bound.
  const auto pick = [&]() -> SceneObject* {
    if (objects.empty()) return nullptr;
    return objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))].Get();
  };
  const auto addComponent = [&](SceneObject& object) {
    switch (random.Range(0, 4)) {
      case 0: object.AddComponent<Base>(); break;
      case 1: object.AddComponent<Derived>(); break;
      case 2: object.AddComponent<Other>(); break;
      default: object.AddComponent<Marked>(); break;
    }
  };
  for (int step = 0; step < 2000; ++step) {
    SceneObject* object = pick();
    switch (random.Range(0, 10)) {
      case 0:
      case 1: {
        // Two draws in three ask for the picked object as parent. The third, or an empty list,
        // makes a root.
        SceneObject& made = runtime.CreateObject("o" + std::to_string(step), random.Range(0, 3) ? object : nullptr);
        addComponent(made);
        objects.push_back(HandleOf(made));
        break;
      }
      case 2:
        if (object) addComponent(*object);
        break;
      case 3:
        if (object) object->SetActive(!object->ActiveFlag());
        break;
      case 4: {
        // A null parent is a valid pick here and turns the object into a root.
        SceneObject* parent = pick();
        // A parent inside the object's own subtree would make a cycle.
        if (object && (!parent || !SceneTree::IsWithin(*parent, *object))) object->SetParent(parent);
        break;
      }
      case 5:
        if (object && !object->Components().empty()) {
          const auto& components = object->Components();
          Component& component = *components[static_cast<std::size_t>(random.Range(0, static_cast<int>(components.size())))];
          if (random.Range(0, 2)) {
            component.SetEnabled(!component.IsEnabled());
          } else {
            runtime.Destroy(component);
          }
        }
        break;
      case 6:
        // Takes effect only at the end of a frame, so until then the object can be picked again
        // and changed further.
        if (object) runtime.Destroy(*object);
        break;
      case 7:
        if (object) runtime.KeepAcrossLoads(*object);
        break;
      case 8:
        // One step in ten gets here and one in eight of those loads, about 25 loads in 2000 steps.
        // A load drops whatever was not kept, so frequent ones would leave the tree small.
        if (random.Range(0, 8) == 0) runtime.LoadScene("Next");
        break;
      default:
        runtime.Step(0.016f);
        break;
    }
    // Drops the handles emptied by this step, so that the next pick does not return a destroyed
    // object.
    std::erase_if(objects, [](const Handle<SceneObject>& handle) { return !handle; });
    SCOPED_TRACE("step " + std::to_string(step));
    ExpectSearchesMatchTheWalk(runtime);
    // One mismatch would likely repeat on each later step, so the run ends at the first.
    if (HasFailure()) return;
  }
}

// A search from a Destroyed call still sees the rest of the object being taken down, as a walk would.
TEST(ComponentRegistry, SearchesDuringATeardownSeeWhatIsStillInTheTree) {
  std::vector<bool> sawParent;
  struct Probe : Component {
    explicit Probe(std::vector<bool>& seen) : seen_(seen) {}
    // Runs in the middle of the teardown and notes whether the parent's Base can still be found.
    void Destroyed() override { seen_.push_back(GetRuntime().FindComponentInScene<Base>() != nullptr); }
    std::vector<bool>& seen_;
  };
  HeadlessRuntime runtime;
  SceneObject& parent = runtime.CreateObject("parent");
  parent.AddComponent<Base>();
  runtime.CreateObject("child", &parent).AddComponent<Probe>(sawParent);
  runtime.Step(0.016f);
  runtime.Destroy(parent);
  runtime.Step(0.016f);
  // One entry means a single Destroyed call, and true means that the Base on the parent was still
  // listed during it.
  EXPECT_EQ(sawParent, (std::vector<bool>{true}));
  EXPECT_EQ(runtime.FindComponentInScene<Base>(), nullptr);
}

// Tap dispatch holds two lists at once: searching a type for the first time must not move the other.
TEST(ComponentRegistry, AListStaysValidWhileAnotherTypeIsSearchedFirstTime) {
  // Local to this test, so no other search can have asked for this type earlier.
  struct NeverSearchedBefore : Component {};
  HeadlessRuntime runtime;
  Forest forest(runtime);
  const std::vector<Component*>& bases = runtime.Scene().AllInTreeOrder<Base>();
  // Keeps the contents to compare later, while `bases` stays a reference to the runtime's own
  // list.
  const std::vector<Component*> copy = bases;
  EXPECT_EQ(runtime.FindComponentInScene<NeverSearchedBefore>(), nullptr);
  // Same address, so the list was not moved; the next line checks that its contents held too.
  EXPECT_EQ(&runtime.Scene().AllInTreeOrder<Base>(), &bases);
  EXPECT_EQ(bases, copy);
  // The Base on a, the Derived on a1 and the Base on b1.
  ASSERT_EQ(bases.size(), 3u);
  EXPECT_EQ(&bases.front()->Object(), &forest.a);
}
