/*
 * Measures startup and frame rate from inside the process. FramePresented gathers the timestamps
 * and the count, while Report formats them together with memory figures read from /proc at the
 * moment it is called. The static readers keep no state and can be used on their own.
 */
#include "platform/backend/native/StartupStats.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

void StartupStats::FramePresented() {
  lastAt_ = std::chrono::steady_clock::now();
  // The count goes up on every call, but only the first goes on to record the start values.
  if (frames_++ > 0) return;
  firstAt_ = lastAt_;
  firstFrame_ = SecondsSinceProcessStart();
}

std::string StartupStats::Report() const {
  char line[128];
  std::string report;
  if (firstFrame_) {
    std::snprintf(line, sizeof line, "first frame: %.0f ms\n", *firstFrame_ * 1000);
  } else {
    std::snprintf(line, sizeof line, "first frame: unknown\n");
  }
  report += line;
  if (const auto peak = PeakResidentBytes()) {
    std::snprintf(line, sizeof line, "peak resident memory: %.1f MB\n", static_cast<double>(*peak) / (1 << 20));
  } else {
    std::snprintf(line, sizeof line, "peak resident memory: unknown\n");
  }
  report += line;
  // When the listing cannot be opened, this line is left out of the report.
  std::ifstream smaps("/proc/self/smaps");
  if (smaps) {
    const std::string listing{std::istreambuf_iterator<char>(smaps), {}};
    std::snprintf(line, sizeof line, "of it the GL driver's code: %.1f MB\n",
                  static_cast<double>(DriverCodeResidentBytes(listing)) / (1 << 20));
    report += line;
  }
  const double seconds = std::chrono::duration<double>(lastAt_ - firstAt_).count();
  // The rate counts the gaps between frames: 601 frames over 10 seconds are 600 gaps, so 60.0 per
  // second. With fewer than two frames no time has passed and it reads 0.0.
  std::snprintf(line, sizeof line, "frames: %ld at %.1f per second\n", frames_,
                seconds > 0 ? static_cast<double>(frames_ - 1) / seconds : 0.0);
  return report + line;
}

std::optional<double> StartupStats::SecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat is the start in clock ticks since boot; the name (field 2) may hold
  // spaces, so fields are counted from its closing parenthesis.
  std::ifstream in("/proc/self/stat");
  const std::string stat{std::istreambuf_iterator<char>(in), {}};
  // The last parenthesis is searched for, as the name itself may contain one.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  // Skips the parenthesis and the space after it, so the stream begins at field 3.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // Reads and drops fields 3 to 21, leaving field 22 as the next one.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  timespec now{};
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double boot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  // Both values count from boot: 12000 ticks at 100 per second is 120 s, so a clock reading 120.31
  // gives 0.31 s.
  return boot - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
}

std::optional<std::size_t> StartupStats::PeakResidentBytes() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    // stoull skips the padding before the number and stops at the unit after it.
    if (line.rfind("VmHWM:", 0) == 0) return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;  // in kB
  }
  return std::nullopt;
}

std::size_t StartupStats::DriverCodeResidentBytes(const std::string& smaps) {
  // A mapping's header line is "start-end perms offset dev inode [path]"; its "Rss:" line follows.
  static constexpr const char* DRIVER_PARTS[] = {"/dri/", "/libLLVM", "/libgallium", "/libGL", "/libGLX", "/libEGL"};
  std::istringstream in(smaps);
  bool driver = false;
  std::size_t bytes = 0;
  for (std::string line; std::getline(in, line);) {
    // A header is a line whose first character outside lowercase hex is a dash, as in "7f10-7f20
    // r-xp". Lines such as "Rss: 12 kB" fail this test.
    const std::size_t dash = line.find('-');
    const bool header = dash != std::string::npos && dash > 0 &&
                        line.find_first_not_of("0123456789abcdef") == dash;
    if (header) {
      const std::size_t slash = line.find('/');
      const std::string path = slash == std::string::npos ? "" : line.substr(slash);
      // Reset at each header, so a mapping without a path does not inherit the match of the one
      // before.
      driver = false;
      for (const char* part : DRIVER_PARTS) driver = driver || path.find(part) != std::string::npos;
    } else if (driver && line.rfind("Rss:", 0) == 0) {
      // A library is mapped in several pieces, and each matching piece adds its own resident size.
      bytes += static_cast<std::size_t>(std::stoull(line.substr(4))) * 1024;  // in kB
    }
  }
  return bytes;
}

}  // namespace engine
