// The game's event lists: ordered, and each subscription ends with its subscriber.
#include "platform/scene/ListenerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"

using namespace engine;

namespace {

class Subscriber : public Component {};

// The list is declared last and so is destroyed first, while the runtime that made the three
// subscribers and `heard` are still alive.
struct Listeners : ::testing::Test {
  std::vector<std::string> heard;  // declared before the runtime, whose frames may write to it
  HeadlessRuntime runtime;
  Subscriber& first = runtime.CreateObject("first").AddComponent<Subscriber>();
  Subscriber& second = runtime.CreateObject("second").AddComponent<Subscriber>();
  Subscriber& third = runtime.CreateObject("third").AddComponent<Subscriber>();
  ListenerList<std::string> list;

  void Subscribe(Subscriber& subscriber, const std::string& name) {
    list.Add(subscriber, [this, name](const std::string& id) { heard.push_back(name + " " + id); });
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Listeners, OneLeavingDuringAnInvocationSkipsNobodyElse) {
  // The first listener takes itself out while the list is calling it. In a plain index loop the
  // ones behind would move up one place and second would be passed over, so the full order of the
  // first round is what matters here.
  list.Add(first, [this](const std::string& id) {
    heard.push_back("first " + id);
    list.Remove(&first);
  });
  Subscribe(second, "second");
  Subscribe(third, "third");
  list.Invoke("1");
  EXPECT_EQ(heard, (Names{"first 1", "second 1", "third 1"}));
  list.Invoke("2");
  EXPECT_EQ(heard, (Names{"first 1", "second 1", "third 1", "second 2", "third 2"}));
}

TEST_F(Listeners, ADestroyedSubscriberIsNeitherCalledNorCounted) {
  Subscribe(first, "first");
  Subscribe(second, "second");
  runtime.Destroy(first.Object());
  runtime.Step(1.0f / 60);
  // Counted after a frame has run and with no Remove call: the end of the subscriber alone takes
  // its listener out, leaving one of the two.
  EXPECT_EQ(list.Count(), 1u);
  list.Invoke("7");
  EXPECT_EQ(heard, (Names{"second 7"}));
  runtime.Destroy(second.Object());
  runtime.Step(1.0f / 60);
  EXPECT_FALSE(list.HasSubscribers());
}
