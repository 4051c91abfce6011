#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// What starting costs, for `brinewick --stats`: the time from the process's start (as the kernel
// counts it, to 10 ms) to the first frame presented, the peak resident memory, and the frames presented
// since the first with their rate. Linux only: elsewhere the first two read as unknown.
// Under a virtual display the GL driver renders in software inside the game's process, and its code
// (a compiler among it) is resident there; on a phone that code lives in the GPU driver. The report
// therefore also names how much of the peak is the driver's code pages.
class StartupStats {
 public:
  // Counts a frame; the first call also notes the time since the start.
  void FramePresented();
  // "first frame: 312 ms", "peak resident memory: 71.4 MB" (MiB), "of it the GL driver's code: 62.9 MB"
  // and "frames: 600 at 60.0 per second", one line each.
  std::string Report() const;

  // Seconds since the process started; nullopt when the system does not say.
  static std::optional<double> SecondsSinceProcessStart();
  // The most memory the process has had resident; nullopt when the system does not say.
  static std::optional<std::size_t> PeakResidentBytes();
  // The resident bytes of the GL driver's libraries in a /proc/<pid>/smaps listing: the file mappings of
  // the driver folder (".../dri/...") and of the libraries it loads (LLVM, gallium, GL, GLX, EGL).
  static std::size_t DriverCodeResidentBytes(const std::string& smaps);

 private:
  std::optional<double> firstFrame_;
  std::chrono::steady_clock::time_point firstAt_;
  std::chrono::steady_clock::time_point lastAt_;
  long frames_ = 0;
};

}  // namespace engine
