#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The loudness of a note over time: a linear rise over `attack`, an exponential fall towards `sustain`
// (by a factor e every `decay` seconds) while the note is held, then an exponential fade with the time
// constant `release`. The attack always completes, so a note held for no time is a strike.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0;
  double release = 0.05;

  // The level (0..1) at each of the first `count` samples at `sampleRate` of a note held `held` seconds.
  std::vector<double> Levels(double held, std::size_t count, double sampleRate) const;
  // Seconds until a note held `held` seconds has faded by 60 dB; no need to render it further.
  double Length(double held) const;
};

}  // namespace engine
