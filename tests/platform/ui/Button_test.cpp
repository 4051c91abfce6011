/*
 * Checks when a button runs its click handlers and when it refuses a click, by calling Click
 * directly instead of sending taps. Handlers append to a shared list, which shows both their order
 * and how often they ran. The fixture puts the button under a panel so that a parent's state can
 * be switched as well as the button's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"

using namespace engine;

namespace {

class Subscriber : public Component {};

struct ButtonFixture : ::testing::Test {
  std::vector<std::string> calls;  // declared before the runtime, which may still call into it
  HeadlessRuntime runtime;
  SceneObject& panel = runtime.CreateObject("panel");
  Button& button = runtime.CreateObject("button", &panel).AddComponent<Button>();
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ButtonFixture, HandlersRunInTheOrderAddedAndOnesAddedDuringAClickRunFromTheNext) {
  button.AddClickHandler([this] { calls.push_back("first"); });
  button.AddClickHandler([this] {
    calls.push_back("second");
    // The size is 2 in both clicks, as the list is cleared between them. The second click
    // therefore adds another handler, which does not run in that click, so "added" appears once.
    if (calls.size() == 2) button.AddClickHandler([this] { calls.push_back("added"); });
  });
  button.AddClickHandler([this] { calls.push_back("third"); });
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(calls, (Names{"first", "second", "third"}));
  calls.clear();
  button.Click();
  EXPECT_EQ(calls, (Names{"first", "second", "third", "added"}));
}

TEST_F(ButtonFixture, AnEmptyHandlerIsLeftOut) {
  // Calling an empty std::function throws, so both overloads have to drop it for the click to
  // reach the last handler.
  button.AddClickHandler(std::function<void()>{});
  button.AddClickHandler(HandleOf<Component>(button), std::function<void()>{});
  button.AddClickHandler([this] { calls.push_back("click"); });
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(calls, (Names{"click"}));
}

TEST_F(ButtonFixture, AnOwnedHandlerStopsWithItsOwner) {
  Subscriber& subscriber = runtime.CreateObject("subscriber").AddComponent<Subscriber>();
  button.AddClickHandler(HandleOf<Component>(subscriber), [this] { calls.push_back("owned"); });
  button.AddClickHandler([this] { calls.push_back("free"); });
  button.Click();
  runtime.Destroy(subscriber.Object());
  // The step lets the destruction take effect before the second click, which then runs only the
  // handler without an owner.
  runtime.Step(0.016f);
  button.Click();
  EXPECT_EQ(calls, (Names{"owned", "free", "free"}));
}

TEST_F(ButtonFixture, ClickIsRefusedWhereATapWouldNotClick) {
  button.AddClickHandler([this] { calls.push_back("click"); });
  const std::vector<std::pair<const char*, std::function<void(bool)>>> switches{
      {"interactable", [this](bool on) { button.SetInteractable(on); }},
      {"enabled", [this](bool on) { button.SetEnabled(on); }},
      {"object active", [this](bool on) { button.Object().SetActive(on); }},
      {"parent active", [this](bool on) { panel.SetActive(on); }},
      {"parent group interactable",
       [this](bool on) {
         // Runs twice, off and then on: the first call adds the group and the second must find
         // that same one.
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
    // A single entry proves that the refused click ran no handler. Each switch is on again here,
    // so the next case starts from a clickable button.
    EXPECT_EQ(calls, (Names{"click"}));
  }
}
