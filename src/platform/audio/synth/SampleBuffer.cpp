/*
 * Renders tones and filtered noise into a floating-point mix and turns that mix into 16-bit
 * samples. Each Add asks the envelope how long the sound lasts, computes its levels, then sums it
 * sample by sample through Accumulate, which wraps or drops what passes the end. Nothing is
 * limited while mixing; ToPcm works on a copy and sets the final level. All noise bursts draw from
 * one generator, so the order in which they are added affects the samples each one gets.
 */
#include "platform/audio/synth/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/audio/synth/StateVariableFilter.h"

namespace engine {

namespace {

constexpr double RATE = PcmClip::SAMPLE_RATE;
constexpr double TAU = 2 * std::numbers::pi;
constexpr double EDGE_FADE_SECONDS = 0.004;

// A negative start counts as 0; other times round to the nearest sample, so 0.5 s is sample 22050.
std::size_t StartIndex(double start) { return static_cast<std::size_t>(std::lround(std::max(start, 0.0) * RATE)); }

// Exponential sweep from `from` to `to` over `span` seconds, holding `to` afterwards.
double Sweep(double from, double to, double span, double t) {
  // A target or span of zero means no sweep. From 90 to 60 over 0.05 s, the value at 0.025 s is 90
  // × (2/3)^0.5, about 73.5.
  if (to <= 0 || span <= 0) return from;
  if (t >= span) return to;
  return from * std::pow(to / from, t / span);
}

}  // namespace

SampleBuffer::SampleBuffer(std::size_t length, bool loops, std::uint64_t noiseSeed)
    : mix_(length, 0.0), loops_(loops), noise_(noiseSeed) {}

std::size_t SampleBuffer::SpanLength(double seconds) const {
  // The cap means a sound in a looping buffer goes round at most once and never adds to the same
  // sample twice.
  return std::min(static_cast<std::size_t>(std::ceil(seconds * RATE)), mix_.size());
}

void SampleBuffer::Accumulate(std::size_t first, std::size_t offset, double value) {
  std::size_t index = first + offset;
  if (index >= mix_.size()) {
    if (!loops_) return;
    // A start may lie several lengths past the end, hence the modulo. An empty mix never gets
    // here, as SpanLength is then 0.
    index %= mix_.size();
  }
  mix_[index] += value;
}

void SampleBuffer::Add(double start, const Tone& tone) {
  const std::size_t first = StartIndex(start);
  const std::size_t count = SpanLength(tone.envelope.Length(tone.held));
  const std::vector<double> levels = tone.envelope.Levels(tone.held, count, RATE);
  // Whole-number partials come from the fundamental by the recurrence
  // sin(nθ) = 2 cos θ sin((n-1)θ) - sin((n-2)θ); the fundamental itself is a unit vector turned each
  // sample, so a steady note costs no trigonometry at all.
  std::vector<int> harmonic(tone.partials.size(), 0);
  std::vector<double> fade(tone.partials.size(), 1.0);
  std::vector<double> fadeStep(tone.partials.size(), 1.0);
  int highestHarmonic = 1;
  for (std::size_t k = 0; k < tone.partials.size(); ++k) {
    const double ratio = tone.partials[k].ratio;
    // Whole ratios from 1 to 32 use the recurrence, and the cap bounds the table filled for each
    // sample. Others, such as 2.5, keep harmonic 0 and take their sine from the phase.
    if (ratio >= 1 && ratio <= 32 && ratio == std::floor(ratio)) {
      harmonic[k] = static_cast<int>(ratio);
      highestHarmonic = std::max(highestHarmonic, harmonic[k]);
    }
    // With damping 4, the partial of ratio 3 falls by exp(-8) each second, while the fundamental
    // does not fall at all.
    fadeStep[k] = std::exp(-tone.damping * (ratio - 1) / RATE);
  }
  // There are at least two entries, so sines[1] exists; entry 0 stays 0, the sin 0 that the
  // recurrence starts from.
  std::vector<double> sines(static_cast<std::size_t>(highestHarmonic) + 1, 0.0);

  double phase = 0;  // unwrapped, for the partials that are not whole multiples
  double cosine = 1;
  double sine = 0;
  double turnFrequency = -1;
  double turnCos = 1;
  double turnSin = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / RATE;
    double frequency = Sweep(tone.frequency, tone.endFrequency, tone.glide, t);
    if (tone.vibratoDepth != 0) frequency *= 1 + tone.vibratoDepth * std::sin(TAU * tone.vibratoRate * t);
    sines[1] = sine;
    for (std::size_t n = 2; n < sines.size(); ++n) sines[n] = 2 * cosine * sines[n - 1] - sines[n - 2];
    double value = 0;
    for (std::size_t k = 0; k < tone.partials.size(); ++k) {
      const Tone::Partial& partial = tone.partials[k];
      if (frequency * partial.ratio < RATE / 2) {  // above that it would fold back as a false tone
        const double wave =
            harmonic[k] > 0 ? sines[static_cast<std::size_t>(harmonic[k])] : std::sin(phase * partial.ratio);
        value += partial.amplitude * fade[k] * wave;
      }
      // The fade advances even while the partial is muted, so a falling pitch brings it back at
      // the right level.
      fade[k] *= fadeStep[k];
    }
    Accumulate(first, i, value * tone.gain * levels[i]);

    const double step = TAU * frequency / RATE;
    // The turn is worked out again only when the frequency moves, as under a glide or vibrato.
    if (frequency != turnFrequency) {
      turnFrequency = frequency;
      turnCos = std::cos(step);
      turnSin = std::sin(step);
    }
    // The new cosine is kept apart because the next line still needs the old one.
    const double turnedCos = cosine * turnCos - sine * turnSin;
    sine = sine * turnCos + cosine * turnSin;
    // This approximates 1 / length for a vector near unit length: a squared length of 1.0002 gives
    // 0.9999.
    const double norm = 1.5 - 0.5 * (turnedCos * turnedCos + sine * sine);  // keeps rounding from growing
    cosine = turnedCos * norm;
    sine *= norm;
    // Dropping a whole turn here would shift a partial of ratio 2.5 by two and a half turns and
    // make it jump.
    phase += step;
  }
}

void SampleBuffer::Add(double start, const NoiseBurst& noise) {
  const std::size_t first = StartIndex(start);
  const double seconds = noise.envelope.Length(noise.held);
  const std::size_t count = SpanLength(seconds);
  const std::vector<double> levels = noise.envelope.Levels(noise.held, count, RATE);
  StateVariableFilter filter;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double white = noise_.Range(-1.0f, 1.0f);
    const auto out = filter.Process(white, Sweep(noise.cutoff, noise.endCutoff, seconds, t), noise.resonance, RATE);
    const double filtered = noise.band == NoiseBurst::Band::LOW    ? out.low
                            : noise.band == NoiseBurst::Band::HIGH ? out.high
                                                                   : out.band;
    Accumulate(first, i, filtered * noise.gain * levels[i]);
  }
}

PcmClip SampleBuffer::ToPcm(double peak) const {
  // The edge fades come first, so the loudest sample is measured as it will sound: a strike's attack
  // inside the fade does not leave the rest of the clip short of the peak.
  std::vector<double> faded = mix_;
  if (!loops_) {
    const double fadeSamples = EDGE_FADE_SECONDS * RATE;
    for (std::size_t i = 0; i < faded.size(); ++i) {
      // This is the distance to the nearer end, so the first and last samples become 0 and full
      // level is reached 176.4 samples in.
      const double fromEdge = static_cast<double>(std::min(i, faded.size() - 1 - i));
      faded[i] *= std::min(fromEdge / fadeSamples, 1.0);
    }
  }
  double loudest = 0;
  for (double value : faded) loudest = std::max(loudest, std::abs(value));
  const double full = std::numeric_limits<std::int16_t>::max();
  // A silent mix gets scale 0 instead of a division by zero. With peak 0.5 and loudest 2 the scale
  // is about 8192.
  const double scale = loudest > 0 ? std::clamp(peak, 0.0, 1.0) * full / loudest : 0;

  PcmClip clip{.samples = std::vector<std::int16_t>(faded.size()), .loops = loops_};
  for (std::size_t i = 0; i < faded.size(); ++i) {
    // The bounds are long because std::clamp needs one common type and lround returns long.
    clip.samples[i] = static_cast<std::int16_t>(std::clamp(std::lround(faded[i] * scale), -32767L, 32767L));
  }
  return clip;
}

}  // namespace engine
