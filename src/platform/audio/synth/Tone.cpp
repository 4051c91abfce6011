/*
 * Builds lists of harmonic partials and turns note numbers into frequencies.
 */
#include "platform/audio/synth/Tone.h"

#include <cmath>

namespace engine {

std::vector<Tone::Partial> Tone::Harmonics(std::initializer_list<double> amplitudes) {
  std::vector<Partial> partials;
  double ratio = 1;
  // The ratio advances for a zero amplitude too, so {1, 0, 0.3} sounds ratios 1 and 3.
  for (double amplitude : amplitudes) partials.push_back({ratio++, amplitude});
  return partials;
}

// Twelve notes up doubles the frequency: 81 gives 880 Hz.
double Tone::MidiFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

}  // namespace engine
