/*
 * Feeds lines and flushes to a LogFolder and compares what its callback prints with the expected
 * output. Most cases sit in a table of steps, which Printed replays on a new folder each time, so
 * no run carries over from one case to the next. A separate test covers a long run.
 */
#include "platform/log/LogFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogFolder;
using engine::LogLevel;

constexpr LogLevel I = LogLevel::INFO;
constexpr LogLevel E = LogLevel::ERROR;

// One step of a case: a line written, or a flush when the text is null.
struct Step {
  // Ignored when the text is null, which is why FLUSH can carry an arbitrary level.
  LogLevel level;
  const char* text;
};
constexpr Step FLUSH{I, nullptr};

// What was printed, as "i text" / "e text".
std::vector<std::string> Printed(const std::vector<Step>& steps) {
  // Declared before the folder, whose callback holds a reference to it, so the vector is destroyed
  // after the folder.
  std::vector<std::string> printed;
  LogFolder folder([&printed](LogLevel level, std::string_view text) {
    printed.push_back((level == E ? "e " : "i ") + std::string(text));
  });
  for (const Step& step : steps) {
    // The test is for null, not for emptiness: a step with "" is still written and can start a
    // run.
    if (step.text == nullptr) {
      folder.Flush();
    } else {
      folder.Write(step.level, step.text);
    }
  }
  return printed;
}

TEST(LogFolder, FoldsRunsOfIdenticalLinesIntoTheFirstAndARepeatCount) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> printed;
  };
  const std::vector<Case> cases = {
      {"nothing written", {FLUSH}, {}},
      {"a single line is printed at once", {{I, "ADS Ready"}}, {"i ADS Ready"}},
      {"different lines all print", {{I, "a"}, {I, "b"}, {I, "a"}}, {"i a", "i b", "i a"}},
      {"a run waits for its count until a different line",
       {{I, "ADS Ready"}, {I, "ADS Ready"}, {I, "ADS Ready"}},
       {"i ADS Ready"}},
      {"the count comes before the different line",
       {{I, "ADS Ready"}, {I, "ADS Ready"}, {I, "ADS Ready"}, {E, "Save doesn't exist"}},
       {"i ADS Ready", "i last message repeated 2 times", "e Save doesn't exist"}},
      {"one repeat is said in the singular", {{I, "a"}, {I, "a"}, {I, "b"}}, {"i a", "i last message repeated 1 time", "i b"}},
      {"a flush says the count of the run",
       {{I, "a"}, {I, "a"}, {I, "a"}, {I, "a"}, FLUSH},
       {"i a", "i last message repeated 3 times"}},
      {"a flush without repeats says nothing", {{I, "a"}, FLUSH, FLUSH}, {"i a"}},
      {"after a flush the same line starts a new run",
       {{I, "a"}, {I, "a"}, FLUSH, {I, "a"}, {I, "a"}, FLUSH},
       {"i a", "i last message repeated 1 time", "i a", "i last message repeated 1 time"}},
      {"the same text at another level is a different line",
       {{I, "boom"}, {E, "boom"}, {E, "boom"}, {I, "boom"}},
       {"i boom", "e boom", "e last message repeated 1 time", "i boom"}},
      {"texts that only share a prefix are different lines", {{I, "ADS Ready"}, {I, "ADS Ready!"}},
       {"i ADS Ready", "i ADS Ready!"}},
      {"the empty text folds too", {{I, ""}, {I, ""}, {I, "x"}}, {"i ", "i last message repeated 1 time", "i x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.steps), c.printed) << c.name;
}

TEST(LogFolder, ALongRunIsCountedInFull) {
  // The first of the 12,000 equal lines is printed and the other 11,999 are counted. The "next"
  // line ends the run, which brings the count out without a flush.
  std::vector<Step> steps(200 * 60, Step{I, "ADS Ready"});
  steps.push_back({I, "next"});
  EXPECT_EQ(Printed(steps), (std::vector<std::string>{"i ADS Ready", "i last message repeated 11999 times", "i next"}));
}

}  // namespace
