#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/synth/NoiseBurst.h"
#include "platform/audio/synth/PcmClip.h"
#include "platform/audio/synth/Tone.h"
#include "platform/loop/Random.h"

namespace engine {

// A mix being built at PcmClip::SAMPLE_RATE, in floating point. Sounds reaching past the end are cut,
// or, in a looping buffer, carry on from the start, so the loop has no seam.
class SampleBuffer {
 public:
  SampleBuffer(std::size_t length, bool loops, std::uint64_t noiseSeed);

  std::size_t Length() const { return mix_.size(); }
  double Seconds() const { return static_cast<double>(mix_.size()) / PcmClip::SAMPLE_RATE; }

  // Mixes the sound in from `start` seconds.
  void Add(double start, const Tone& tone);
  void Add(double start, const NoiseBurst& noise);

  // Scales the mix so its loudest sample is `peak` (0..1) of full scale. A one-shot mix also fades in
  // and out over a few milliseconds, so the cuts at its ends make no click.
  PcmClip ToPcm(double peak) const;

 private:
  // Samples from `start` seconds for `seconds`, no more than the buffer holds.
  std::size_t SpanLength(double seconds) const;
  void Accumulate(std::size_t first, std::size_t offset, double value);

  std::vector<double> mix_;
  bool loops_;
  Random noise_;
};

}  // namespace engine
