#include "platform/backend/native/StartupStats.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using engine::StartupStats;

TEST(StartupStats, ReadsThisProcesssAgeAndPeakMemory) {
  const auto age = StartupStats::SecondsSinceProcessStart();
  ASSERT_TRUE(age);
  EXPECT_GT(*age, 0.0);
  EXPECT_LT(*age, 3600.0);
  const auto before = StartupStats::PeakResidentBytes();
  ASSERT_TRUE(before);
  {
    std::vector<char> touched(64 << 20, 1);  // 64 MiB, all resident at once
    EXPECT_EQ(touched[12345], 1);
  }
  EXPECT_GE(*StartupStats::PeakResidentBytes(), std::size_t{64} << 20);
  EXPECT_GE(*StartupStats::PeakResidentBytes(), *before);
}

TEST(StartupStats, ReportsTheFirstFrameAndCountsTheRest) {
  StartupStats stats;
  EXPECT_NE(stats.Report().find("first frame: unknown"), std::string::npos);
  EXPECT_NE(stats.Report().find("frames: 0 at 0.0 per second"), std::string::npos);
  stats.FramePresented();
  const std::string first = stats.Report().substr(0, stats.Report().find('\n'));
  EXPECT_NE(first.find(" ms"), std::string::npos) << first;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  stats.FramePresented();
  stats.FramePresented();
  EXPECT_EQ(stats.Report().substr(0, stats.Report().find('\n')), first);
  EXPECT_NE(stats.Report().find("peak resident memory: "), std::string::npos);
  // Two frames after the first in 20 ms or a little more: at most 100 per second.
  const std::size_t at = stats.Report().find("frames: 3 at ");
  ASSERT_NE(at, std::string::npos) << stats.Report();
  const double rate = std::atof(stats.Report().c_str() + at + 13);
  EXPECT_GT(rate, 0.0);
  EXPECT_LE(rate, 100.0);
}

}  // namespace
