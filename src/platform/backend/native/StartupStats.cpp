#include "platform/backend/native/StartupStats.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

void StartupStats::FramePresented() {
  lastAt_ = std::chrono::steady_clock::now();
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
  const double seconds = std::chrono::duration<double>(lastAt_ - firstAt_).count();
  std::snprintf(line, sizeof line, "frames: %ld at %.1f per second\n", frames_,
                seconds > 0 ? static_cast<double>(frames_ - 1) / seconds : 0.0);
  return report + line;
}

std::optional<double> StartupStats::SecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat is the start in clock ticks since boot; the name (field 2) may hold
  // spaces, so fields are counted from its closing parenthesis.
  std::ifstream in("/proc/self/stat");
  const std::string stat{std::istreambuf_iterator<char>(in), {}};
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  timespec now{};
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double boot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  return boot - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
}

std::optional<std::size_t> StartupStats::PeakResidentBytes() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;  // in kB
  }
  return std::nullopt;
}

}  // namespace engine
