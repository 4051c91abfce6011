#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// What starting costs, for `brinewick --stats`: the time from the process's start (as the kernel
// counts it, to 10 ms) to the first frame presented, and the peak resident memory. Linux only: elsewhere
// the figures read as unknown.
class StartupStats {
 public:
  // Notes the time of the first call only.
  void FramePresented();
  // "first frame: 312 ms" and "peak resident memory: 71.4 MB" (MiB), one line each.
  std::string Report() const;

  // Seconds since the process started; nullopt when the system does not say.
  static std::optional<double> SecondsSinceProcessStart();
  // The most memory the process has had resident; nullopt when the system does not say.
  static std::optional<std::size_t> PeakResidentBytes();

 private:
  std::optional<double> firstFrame_;
  bool presented_ = false;
};

}  // namespace engine
