#include "platform/log/Log.h"

#include <gtest/gtest.h>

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

}  // namespace
