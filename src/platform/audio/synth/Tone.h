#pragma once

#include <initializer_list>
#include <vector>

#include "platform/audio/synth/Envelope.h"

namespace engine {

// A pitched note made of sine partials: a frequency that may glide, an optional vibrato and an envelope.
struct Tone {
  struct Partial {
    double ratio = 1;  // of the note's frequency; need not be whole (bells, wood)
    double amplitude = 1;
  };

  double frequency = 440;
  double endFrequency = 0;  // when set, the pitch slides exponentially to it over `glide` seconds
  double glide = 0;
  double held = 0.1;  // seconds before release
  Envelope envelope;
  std::vector<Partial> partials = {{1, 1}};
  // Higher partials die away sooner, as on struck wood or a plucked string: partial n falls by
  // exp(-damping × (ratio - 1) × t).
  double damping = 0;
  double vibratoDepth = 0;  // fraction of the frequency
  double vibratoRate = 5;
  double gain = 1;

  // Whole-number partials with the given amplitudes, the first being the fundamental.
  static std::vector<Partial> Harmonics(std::initializer_list<double> amplitudes);
  // The frequency of a note on the equal-tempered scale (69 is the A at 440 Hz).
  static double MidiFrequency(double note);
};

}  // namespace engine
