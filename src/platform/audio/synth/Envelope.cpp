/*
 * Turns the four envelope settings into one level per sample and tells how long a note stays
 * audible. Both methods end the hold at the later of held and attack, so they agree on where the
 * release starts.
 */
#include "platform/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double TIME_CONSTANTS_TO_SILENCE = 7;  // e^-7 is about -60 dB

// The per-sample factor of an exponential fall with `seconds` as its time constant.
double FallStep(double seconds, double sampleRate) { return seconds > 0 ? std::exp(-1 / (seconds * sampleRate)) : 0; }

}  // namespace

std::vector<double> Envelope::Levels(double held, std::size_t count, double sampleRate) const {
  const double noteOff = std::max(held, attack);
  const double decayStep = FallStep(decay, sampleRate);
  const double releaseStep = FallStep(release, sampleRate);
  std::vector<double> levels(count);
  double fall = 1;  // exp(-(t - attack) / decay)
  double level = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // With a zero attack this is never true, so the division below cannot be by zero.
    if (t < attack) {
      level = t / attack;
    } else if (t <= noteOff) {
      level = sustain + (1 - sustain) * fall;
      fall *= decayStep;
    } else {
      // The release scales whatever level was last reached, so it starts without a jump even in
      // mid-decay.
      level *= releaseStep;
    }
    levels[i] = level;
  }
  return levels;
}

double Envelope::Length(double held) const {
  const double noteOff = std::max(held, attack);
  const double silentWhileHeld = attack + TIME_CONSTANTS_TO_SILENCE * decay;
  // With attack 0.005, decay 0.1 and no sustain, a note held 2 s ends at 0.705 s.
  if (sustain == 0 && silentWhileHeld < noteOff) return silentWhileHeld;
  return noteOff + TIME_CONSTANTS_TO_SILENCE * release;
}

}  // namespace engine
