#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Log;
using engine::LogLevel;

// stderr gets the folded lines (a run's count said at a flush and when the echo is muted); the buffer
// tests read keeps every line, so a line said once per frame can still be counted.
TEST(Log, EchoesFoldedLinesAndBuffersEveryLine) {
  Log::Clear();
  Log::SetEcho(true);
  testing::internal::CaptureStderr();
  for (int frame = 0; frame < 4; ++frame) Log::Info("ADS Ready");
  Log::Flush();
  Log::Info("ADS Ready");
  Log::Error("done");
  Log::Error("done");
  Log::SetEcho(false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[info] ADS Ready\n[info] last message repeated 3 times\n[info] ADS Ready\n[error] done\n"
            "[error] last message repeated 1 time\n");
  ASSERT_EQ(Log::Lines().size(), 7u);
  EXPECT_EQ(Log::Lines()[4].text, "ADS Ready");
  EXPECT_EQ(Log::Lines()[6].level, LogLevel::ERROR);
  Log::Clear();
  Log::SetEcho(true);
}

std::vector<std::pair<LogLevel, std::string>>& Printed() {
  static std::vector<std::pair<LogLevel, std::string>> printed;
  return printed;
}

void Record(LogLevel level, std::string_view text) { Printed().emplace_back(level, std::string(text)); }

// A backend's printer hears the folded lines with their levels; a run pending when it is set is said to
// the printer that printed its first line, and stderr hears nothing meanwhile.
TEST(Log, PrintsThroughTheSetPrinter) {
  Log::SetEcho(true);
  Printed().clear();
  testing::internal::CaptureStderr();
  Log::Info("before");
  Log::Info("before");
  Log::SetPrinter(Record);
  Log::Info("tick");
  Log::Info("tick");
  Log::Error("lost");
  Log::SetPrinter(nullptr);
  const std::string stderrText = testing::internal::GetCapturedStderr();
  EXPECT_EQ(stderrText, "[info] before\n[info] last message repeated 1 time\n");
  EXPECT_EQ(Printed(), (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::INFO, "tick"},
                                                                      {LogLevel::INFO, "last message repeated 1 time"},
                                                                      {LogLevel::ERROR, "lost"}}));
  Log::Clear();
}

// Past the cap the oldest lines go, the rest keep their order.
TEST(Log, KeepsTheLastLinesPastTheCap) {
  Log::SetEcho(false);
  Log::Clear();
  const std::size_t logged = Log::MAX_BUFFERED_LINES + 25;
  for (std::size_t i = 0; i < logged; ++i) Log::Info("line " + std::to_string(i));
  ASSERT_EQ(Log::Lines().size(), Log::MAX_BUFFERED_LINES);
  EXPECT_EQ(Log::Lines()[0].text, "line 25");
  EXPECT_EQ(Log::Lines().back().text, "line " + std::to_string(logged - 1));
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "line 25"));
  EXPECT_FALSE(Log::Contains(LogLevel::INFO, "line 24"));
  Log::Clear();
  Log::SetEcho(true);
}

}  // namespace
