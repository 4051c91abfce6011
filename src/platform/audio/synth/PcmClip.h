#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A sound ready for the speakers: signed 16-bit mono samples at SAMPLE_RATE.
struct PcmClip {
  static constexpr int SAMPLE_RATE = 44100;

  std::vector<std::int16_t> samples;
  bool loops = false;  // made to repeat without a seam: the last sample leads into the first

  double Seconds() const { return static_cast<double>(samples.size()) / SAMPLE_RATE; }
  bool operator==(const PcmClip&) const = default;
};

}  // namespace engine
