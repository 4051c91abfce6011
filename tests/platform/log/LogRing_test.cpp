/*
 * Fills small rings of log lines beyond their size and checks which lines stay and in what order.
 * Texts reads a ring back by iterating it; the first test compares that with reads by index and
 * through back().
 */
#include "platform/log/LogRing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::LogLine;
using engine::LogRing;

std::vector<std::string> Texts(const LogRing& ring) {
  std::vector<std::string> texts;
  for (const LogLine& line : ring) texts.push_back(line.text);
  return texts;
}

// Oldest first however many times the ring has wrapped; indexing and iteration agree.
TEST(LogRing, KeepsTheLastLinesOldestFirst) {
  struct Case {
    int pushed;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {0, {}}, {2, {"0", "1"}}, {3, {"0", "1", "2"}}, {4, {"1", "2", "3"}}, {7, {"4", "5", "6"}}, {9, {"6", "7", "8"}},
  };
  for (const Case& c : cases) {
    LogRing ring(3);
    // The text is the push number and the level its parity, so a slot pairing one line's text with
    // another's level fails below.
    for (int i = 0; i < c.pushed; ++i) ring.Push(i % 2 ? LogLevel::ERROR : LogLevel::INFO, std::to_string(i));
    EXPECT_EQ(Texts(ring), c.kept) << c.pushed << " pushed";
    ASSERT_EQ(ring.size(), c.kept.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
      EXPECT_EQ(ring[i].text, c.kept[i]);
      EXPECT_EQ(ring[i].level, std::stoi(c.kept[i]) % 2 ? LogLevel::ERROR : LogLevel::INFO);
    }
    if (!ring.empty()) {
      EXPECT_EQ(ring.back().text, c.kept.back());
    }
  }
}

TEST(LogRing, StartsOverAfterClear) {
  LogRing ring(2);
  // Three pushes into two slots, so Clear meets a ring that has already wrapped.
  for (const char* text : {"a", "b", "c"}) ring.Push(LogLevel::INFO, text);
  ring.Clear();
  EXPECT_TRUE(ring.empty());
  ring.Push(LogLevel::INFO, "d");
  ring.Push(LogLevel::INFO, "e");
  ring.Push(LogLevel::INFO, "f");
  EXPECT_EQ(Texts(ring), (std::vector<std::string>{"e", "f"}));
}

}  // namespace
