/*
 * Checks process age, peak memory, the frame report and the sum of graphics driver memory. The
 * first two are read from the running process, so they are tested with bounds. The report is
 * tested as text, before and after frames are presented, and the driver sum is computed from a
 * made-up memory map.
 */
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
    // Filling with ones writes to every page, which makes the memory resident; merely reserving it
    // would not.
    std::vector<char> touched(64 << 20, 1);  // 64 MiB, all resident at once
    EXPECT_EQ(touched[12345], 1);
  }
  // The block is already freed here, but a peak does not go down again.
  EXPECT_GE(*StartupStats::PeakResidentBytes(), std::size_t{64} << 20);
  EXPECT_GE(*StartupStats::PeakResidentBytes(), *before);
}

TEST(StartupStats, ReportsTheFirstFrameAndCountsTheRest) {
  StartupStats stats;
  EXPECT_NE(stats.Report().find("first frame: unknown"), std::string::npos);
  // With no frames yet the rate must still print as a plain zero.
  EXPECT_NE(stats.Report().find("frames: 0 at 0.0 per second"), std::string::npos);
  stats.FramePresented();
  const std::string first = stats.Report().substr(0, stats.Report().find('\n'));
  EXPECT_NE(first.find(" ms"), std::string::npos) << first;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  stats.FramePresented();
  stats.FramePresented();
  // The first line is fixed by the first frame; later frames leave it unchanged.
  EXPECT_EQ(stats.Report().substr(0, stats.Report().find('\n')), first);
  EXPECT_NE(stats.Report().find("peak resident memory: "), std::string::npos);
  // Two frames after the first in 20 ms or a little more: at most 100 per second.
  const std::size_t at = stats.Report().find("frames: 3 at ");
  ASSERT_NE(at, std::string::npos) << stats.Report();
  // 13 is the length of the text searched for, so the number starts there; atof stops at the first
  // character that is not part of it.
  const double rate = std::atof(stats.Report().c_str() + at + 13);
  EXPECT_GT(rate, 0.0);
  EXPECT_LE(rate, 100.0);
}

}  // namespace

namespace {

// Counts only the driver's mappings, through their Rss lines, whatever other fields sit between.
TEST(StartupStats, DriverCodeCountsTheGlDriversMappingsOnly) {
  // Each mapping starts with an address line that names its file, and the fields below belong to
  // it until the next address line.
  const std::string smaps =
      "55d0c0a00000-55d0c0b00000 r-xp 00000000 08:01 1234 /work/build/brinewick\n"
      "Size:               1024 kB\n"
      "Rss:                 800 kB\n"
      "7f00aa000000-7f00ab000000 r-xp 00000000 08:01 99 /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1\n"
      "Size:              16384 kB\n"
      "Rss:               12000 kB\n"
      "Pss:               12000 kB\n"
      "7f00ac000000-7f00ac100000 r--p 00000000 08:01 98 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so\n"
      "Rss:                 500 kB\n"
      "7f00ad000000-7f00ad100000 rw-p 00000000 00:00 0 \n"
      "Rss:                4000 kB\n"
      "7f00ae000000-7f00ae100000 r-xp 00000000 08:01 97 /usr/lib/x86_64-linux-gnu/libGLX_mesa.so.0\n"
      "Rss:                  20 kB\n"
      "7f00af000000-7f00af100000 r-xp 00000000 08:01 96 /usr/lib/x86_64-linux-gnu/libc.so.6\n"
      "Rss:                1500 kB\n";
  // The LLVM, dri and Mesa libraries count: 12520 kB, or 12820480 bytes. The game, the unnamed
  // mapping and libc do not, nor do the Size and Pss lines.
  EXPECT_EQ(StartupStats::DriverCodeResidentBytes(smaps), std::size_t{12000 + 500 + 20} * 1024);
  EXPECT_EQ(StartupStats::DriverCodeResidentBytes(""), 0u);
}

}  // namespace
