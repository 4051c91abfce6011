#include "platform/backend/native/StartupStats.h"

#include <gtest/gtest.h>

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

TEST(StartupStats, ReportsTheFirstFrameOnly) {
  StartupStats stats;
  EXPECT_NE(stats.Report().find("first frame: unknown"), std::string::npos);
  stats.FramePresented();
  const std::string first = stats.Report().substr(0, stats.Report().find('\n'));
  EXPECT_NE(first.find(" ms"), std::string::npos) << first;
  stats.FramePresented();
  EXPECT_EQ(stats.Report().substr(0, stats.Report().find('\n')), first);
  EXPECT_NE(stats.Report().find("peak resident memory: "), std::string::npos);
}

}  // namespace
