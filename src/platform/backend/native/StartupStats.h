#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// What starting costs, for `brinewick --stats`: the time from the process's start (as the kernel
// counts it, to 10 ms) to the first frame presented, the peak resident memory, and the frames presented
// since the first with their rate. Linux only: elsewhere the first two read as unknown.
class StartupStats {
 public:
  // Counts a frame; the first call also notes the time since the start.
  void FramePresented();
  // "first frame: 312 ms", "peak resident memory: 71.4 MB" (MiB) and "frames: 600 at 60.0 per second",
  // one line each.
  std::string Report() const;

  // Seconds since the process started; nullopt when the system does not say.
  static std::optional<double> SecondsSinceProcessStart();
  // The most memory the process has had resident; nullopt when the system does not say.
  static std::optional<std::size_t> PeakResidentBytes();

 private:
  std::optional<double> firstFrame_;
  std::chrono::steady_clock::time_point firstAt_;
  std::chrono::steady_clock::time_point lastAt_;
  long frames_ = 0;
};

}  // namespace engine
