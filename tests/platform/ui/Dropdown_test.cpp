/*
 * Checks a dropdown's selected index: its clamping to the options, the change handlers it sets
 * off, and its survival when the options are replaced. The fixture supplies one dropdown without
 * options, so each test fills it before choosing a value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Dropdown.h"

using namespace engine;

namespace {

struct DropdownFixture : ::testing::Test {
  std::vector<std::string> changes;  // declared before the runtime, which may still call into it
  HeadlessRuntime runtime;
  Dropdown& dropdown = runtime.CreateObject("languages").AddComponent<Dropdown>();
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(DropdownFixture, ValueIsClampedToTheOptions) {
  struct Case {
    int options;
    int set;
    int expected;
  };
  // An index past the end becomes the last one, so 7 of 3 options gives 2. With no options the
  // value is 0, although no option has that index.
  for (const Case& c : std::vector<Case>{{3, -5, 0}, {3, 1, 1}, {3, 2, 2}, {3, 7, 2}, {1, 4, 0}, {0, 3, 0}}) {
    SCOPED_TRACE(std::to_string(c.options) + " options, set " + std::to_string(c.set));
    dropdown.ClearOptions();
    dropdown.AddOptions(Texts(static_cast<std::size_t>(c.options), "option"));
    // Moves the value off 0 where there are enough options, so that a result of 0 comes from the
    // clamp and not from the starting value.
    dropdown.SetValue(1);
    dropdown.SetValue(c.set);
    EXPECT_EQ(dropdown.Value(), c.expected);
  }
}

TEST_F(DropdownFixture, ChangeHandlersRunInOrderOnlyWhenTheValueChanges) {
  dropdown.AddOptions({"English", "Italiano", "Deutsch"});
  dropdown.AddChangeHandler([this](int value) { changes.push_back("a" + std::to_string(value)); });
  dropdown.AddChangeHandler([this](int value) { changes.push_back("b" + std::to_string(value)); });
  dropdown.SetValue(2);
  dropdown.SetValue(2);
  dropdown.SetValue(9);  // clamps to 2: no change
  // Clamps to 0, which differs from 2, so the handlers run with the clamped value and not with -1.
  dropdown.SetValue(-1);
  EXPECT_EQ(changes, (Texts{"a2", "b2", "a0", "b0"}));
}

TEST_F(DropdownFixture, RefillingTheOptionsKeepsTheChoice) {
  dropdown.AddOptions({"English", "Italiano", "Deutsch"});
  dropdown.SetValue(1);
  dropdown.ClearOptions();
  EXPECT_EQ(dropdown.Caption(), "");
  dropdown.AddOptions({"Inglese", "Italiano", "Tedesco"});
  // The index outlives the empty list, during which the caption is blank, and picks from the new
  // options.
  EXPECT_EQ(dropdown.Value(), 1);
  EXPECT_EQ(dropdown.Caption(), "Italiano");
  EXPECT_EQ(dropdown.Options(), (Texts{"Inglese", "Italiano", "Tedesco"}));
}
