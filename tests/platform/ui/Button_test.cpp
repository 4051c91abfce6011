/*
 * Clicks a button from code on a headless runtime and checks which handlers run, in what order,
 * and when a click is refused. Handlers append names to one shared list that is compared as a
 * whole, which covers order and number together. A handler is registered with an owner, either a
 * component or a shared object, and several tests end that owner to see its handler fall silent.
 * Destroying an object is followed by a runtime step, so that the object is gone before the result
 * is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"

using namespace engine;

namespace {

class Subscriber : public Component {};

// Clicks a button as it is destroyed.
class ClicksOnTheWayOut : public Component {
 public:
  // Set this before the component is destroyed, and keep the button alive until then: Destroyed
  // calls through it without a check.
  Button* button = nullptr;

 protected:
  void Destroyed() override { button->Click(); }
};

struct ButtonFixture : ::testing::Test {
  std::vector<std::string> calls;  // declared before the runtime, which may still call into it
  HeadlessRuntime runtime;
  // Both references come from the runtime, so they have to be declared after it. The button hangs
  // under the panel so that a test can switch the parent and watch the child.
  SceneObject& panel = runtime.CreateObject("panel");
  Button& button = runtime.CreateObject("button", &panel).AddComponent<Button>();
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ButtonFixture, HandlersRunInTheOrderAddedAndOnesAddedDuringAClickRunFromTheNext) {
  button.AddClickHandler(button, [this] { calls.push_back("first"); });
  button.AddClickHandler(button, [this] {
    calls.push_back("second");
    // The size is 2 here in both clicks, since the list is cleared between them. The second click
    // therefore adds another "added", which again waits for the next click, and so the second
    // result shows the name once.
    if (calls.size() == 2) button.AddClickHandler(button, [this] { calls.push_back("added"); });
  });
  button.AddClickHandler(button, [this] { calls.push_back("third"); });
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(calls, (Names{"first", "second", "third"}));
  calls.clear();
  button.Click();
  EXPECT_EQ(calls, (Names{"first", "second", "third", "added"}));
}

TEST_F(ButtonFixture, AnEmptyHandlerIsLeftOut) {
  // Calling an empty std::function throws std::bad_function_call, so an entry kept and called
  // would end the test at the click.
  button.AddClickHandler(button, std::function<void()>{});
  button.AddClickHandler(button, [this] { calls.push_back("click"); });
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(calls, (Names{"click"}));
}

TEST_F(ButtonFixture, AHandlerIsNeverCalledOnceItsOwnerIsGone) {
  // Pairs an owner with the way to end it, so that one loop can treat components and shared
  // objects alike.
  struct Owned {
    HookOwner owner;
    std::function<void()> end;  // how the owner goes
  };
  const std::vector<std::pair<const char*, std::function<Owned()>>> owners{
      {"a component, destroyed",
       [this] {
         Subscriber& subscriber = runtime.CreateObject("subscriber").AddComponent<Subscriber>();
         return Owned{subscriber, [this, &subscriber] {
                        runtime.Destroy(subscriber.Object());
                        runtime.Step(0.016f);
                      }};
       }},
      {"a shared object, released",
       [] {
         auto object = std::make_shared<int>(0);
         // The lambda holds its own share of the object, and mutable lets it reset that copy.
         return Owned{object, [object]() mutable { object.reset(); }};
       }},
  };
  for (const auto& [name, make] : owners) {
    SCOPED_TRACE(name);
    // The button is the same in both rounds, so the first round's handler is still tried against
    // its dead owner in the second. If it ran, the list would hold an extra "owned".
    calls.clear();
    Owned owned = make();
    button.AddClickHandler(owned.owner, [this] { calls.push_back("owned"); });
    button.Click();
    owned.end();
    owned = {};  // the test keeps no share of the owner
    button.Click();
    EXPECT_EQ(calls, (Names{"owned"}));
  }
}

TEST_F(ButtonFixture, AnOwnerDestroyedEarlierInTheSameDestroyPassIsNotCalled) {
  Subscriber& subscriber = runtime.CreateObject("subscriber").AddComponent<Subscriber>();
  ClicksOnTheWayOut& clicker = runtime.CreateObject("clicker").AddComponent<ClicksOnTheWayOut>();
  clicker.button = &button;
  button.AddClickHandler(subscriber, [this] { calls.push_back("subscriber"); });
  button.AddClickHandler(button, [this] { calls.push_back("button"); });
  runtime.Step(0.016f);
  // The order of these two calls matters: the subscriber has to go first, so that its handler is
  // already ownerless when the clicker clicks in the same pass. The "button" entry proves that
  // this click took place.
  runtime.Destroy(subscriber.Object());
  runtime.Destroy(clicker.Object());
  runtime.Step(0.016f);
  EXPECT_EQ(calls, (Names{"button"}));
}

TEST_F(ButtonFixture, AnOwnerThatGoesDuringAClickMissesTheRestOfIt) {
  auto listener = std::make_shared<int>(0);
  // Drops the share this test holds, so the owner of the next handler ends while the click is
  // still going through the list. On the second click the pointer is already empty and the reset
  // does nothing.
  button.AddClickHandler(button, [&listener] { listener.reset(); });
  button.AddClickHandler(listener, [this] { calls.push_back("gone"); });
  button.AddClickHandler(button, [this] { calls.push_back("button"); });
  button.Click();
  button.Click();
  EXPECT_EQ(calls, (Names{"button", "button"}));
}

TEST_F(ButtonFixture, ClickIsRefusedWhereATapWouldNotClick) {
  button.AddClickHandler(button, [this] { calls.push_back("click"); });
  const std::vector<std::pair<const char*, std::function<void(bool)>>> switches{
      {"interactable", [this](bool on) { button.SetInteractable(on); }},
      {"enabled", [this](bool on) { button.SetEnabled(on); }},
      {"object active", [this](bool on) { button.Object().SetActive(on); }},
      {"parent active", [this](bool on) { panel.SetActive(on); }},
      {"parent group interactable",
       [this](bool on) {
         // The call with false adds the group, and the call with true finds it again, so the same
         // group is switched back on.
         FadeGroup* group = panel.FindComponent<FadeGroup>();
         (group ? *group : panel.AddComponent<FadeGroup>()).SetInteractable(on);
       }},
  };
  for (const auto& [name, set] : switches) {
    SCOPED_TRACE(name);
    calls.clear();
    set(false);
    EXPECT_FALSE(button.AcceptsClicks());
    EXPECT_FALSE(button.Click());
    set(true);
    EXPECT_TRUE(button.Click());
    // A single entry shows that the refused click left no trace. The switch is on again by now, so
    // the next row starts with a button that accepts clicks.
    EXPECT_EQ(calls, (Names{"click"}));
  }
}
