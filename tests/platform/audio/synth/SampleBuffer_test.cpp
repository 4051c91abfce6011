/*
 * Renders short sounds and measures them against closed formulas. The envelope tests read the
 * level curve directly. The buffer tests build a tone, add it to a buffer at a time in seconds and
 * turn the buffer into a clip scaled to a given peak. Pitch is then read from sign changes and
 * level from the loudest sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/SampleBuffer.h"

using namespace engine;

namespace {

// A double, so that dividing a sample index by it gives fractional seconds instead of an integer
// quotient.
constexpr double RATE = PcmClip::SAMPLE_RATE;

// Truncates, so a product that rounds to just under a whole number lands one sample early;
// comparisons at such points need some tolerance.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(seconds * RATE); }

// A tone at full level from its first sample to well past `seconds`.
Tone Steady(double frequency, std::vector<Tone::Partial> partials, double seconds) {
  // The attack lasts a single sample, and a sustain of 1 leaves nothing to decay, so the level
  // holds until the release.
  return {.frequency = frequency,
          .held = seconds,
          .envelope = {.attack = 1 / RATE, .decay = 0, .sustain = 1, .release = 0.01},
          .partials = std::move(partials)};
}

// Each cycle gives two crossings. Zero counts as positive, so silence gives none. The range must
// lie within the samples.
int ZeroCrossings(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  return crossings;
}

}  // namespace

TEST(EnvelopeTest, RisesFallsTowardsTheSustainAndFadesAfterRelease) {
  const Envelope envelope{.attack = 0.01, .decay = 0.1, .sustain = 0.5, .release = 0.05};
  const std::vector<double> levels = envelope.Levels(0.5, Samples(1), RATE);
  const auto at = [&](std::size_t sample) { return levels[sample]; };
  // The attack is linear: sample 220 is at about 0.00499 s of 0.01 s, a level of about 0.499.
  EXPECT_NEAR(at(220), 220 / RATE / 0.01, 1e-9);  // on the way up
  // After the attack the level falls exponentially towards the sustain: 0.49 s is 4.9 decay times,
  // which leaves about 0.5037.
  const double heldLevel = 0.5 + 0.5 * std::exp(-(Samples(0.5) / RATE - 0.01) / 0.1);
  EXPECT_NEAR(at(Samples(0.11)), 0.5 + 0.5 / std::numbers::e, 1e-3);
  EXPECT_NEAR(at(Samples(0.5)), heldLevel, 1e-3);
  // One release time after the note ends, the level it had reached is divided by e, giving about
  // 0.185.
  EXPECT_NEAR(at(Samples(0.55)), heldLevel / std::numbers::e, 1e-3);
  EXPECT_LT(levels.back(), 1e-4);
  // The tail counts as seven release times, when about a thousandth of the level is left: 0.85 s
  // here.
  EXPECT_DOUBLE_EQ(envelope.Length(0.5), 0.5 + 7 * 0.05);
}

TEST(EnvelopeTest, ANoteHeldForNoTimeStillCompletesItsAttack) {
  const Envelope strike{.attack = 0.002, .decay = 0.02, .sustain = 0, .release = 0.02};
  const std::vector<double> levels = strike.Levels(0, Samples(0.2), RATE);
  EXPECT_NEAR(levels[Samples(0.002)], 1, 1e-2);
  // One time constant after the peak. Decay and release are equal here and must not both apply,
  // which would give 1/e squared.
  EXPECT_NEAR(levels[Samples(0.022)], 1 / std::numbers::e, 1e-2);
  // Without sustain the sound is over once the decay has run out, whatever the release.
  const Envelope longRelease{.attack = 0.002, .decay = 0.02, .sustain = 0, .release = 1};
  EXPECT_DOUBLE_EQ(longRelease.Length(5), 0.002 + 7 * 0.02);
}

TEST(SampleBufferTest, PartialsSoundAtTheirRatioOfTheNote) {
  const struct {
    std::vector<Tone::Partial> partials;
    double expectedHz;
  } cases[] = {
      {{{1, 1}}, 440},
      {{{3, 1}}, 1320},    // a whole multiple, made by the recurrence
      {{{2.5, 1}}, 1100},  // not a whole multiple
  };
  for (const auto& c : cases) {
    SampleBuffer buffer(Samples(1.1), false, 1);
    buffer.Add(0, Steady(440, c.partials, 1.2));
    const PcmClip clip = buffer.ToPcm(1);
    // The window is one second long, so half the crossings is the frequency: 440 Hz gives about
    // 880. The tolerance covers a cycle cut at either end.
    EXPECT_NEAR(ZeroCrossings(clip.samples, Samples(0.05), Samples(1.05)) / 2.0, c.expectedHz, 1.5)
        << "partial ratio " << c.partials[0].ratio;
  }
}

TEST(SampleBufferTest, ALongSteadyToneKeepsItsPhaseAndLevel) {
  // The fundamental is turned sample by sample; rounding must not drift its pitch or size over a song.
  const double seconds = 30;
  SampleBuffer buffer(Samples(seconds), false, 1);
  buffer.Add(0, Steady(523.25, {{1, 1}, {2, 0.5}}, seconds + 1));
  const PcmClip clip = buffer.ToPcm(1);
  std::vector<double> exact(clip.samples.size());
  double loudest = 0;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    const double angle = 2 * std::numbers::pi * 523.25 * (i / RATE);
    exact[i] = std::sin(angle) + 0.5 * std::sin(2 * angle);
    // The clip is scaled so that its peak becomes 32767, so the reference needs its own peak for
    // the same scaling.
    loudest = std::max(loudest, std::abs(exact[i]));
  }
  // An error that builds up per sample would be small at the first point and show at the later
  // ones.
  for (double at : {0.5, 15.0, 29.9}) {
    for (std::size_t i = Samples(at); i < Samples(at) + 200; ++i) {
      ASSERT_NEAR(clip.samples[i], exact[i] * 32767 / loudest, 4) << "at " << i / RATE << " s";
    }
  }
}

TEST(SampleBufferTest, PartialsAboveHalfTheSampleRateAreLeftOut) {
  SampleBuffer pure(Samples(0.2), false, 1);
  pure.Add(0, Steady(15000, {{1, 1}}, 0.3));
  SampleBuffer withOvertone(Samples(0.2), false, 1);
  // The second partial would be at 30000 Hz, above the limit of 22050. If it were mixed in, it
  // would change both the wave and the peak used for scaling.
  withOvertone.Add(0, Steady(15000, {{1, 1}, {2, 0.5}}, 0.3));
  EXPECT_EQ(pure.ToPcm(0.5), withOvertone.ToPcm(0.5));
}

TEST(SampleBufferTest, SoundsPastTheEndWrapToTheStartOnlyInALoopingBuffer) {
  const Tone late = Steady(300, {{1, 1}}, 0.3);
  SampleBuffer looping(Samples(1), true, 1);
  // Held from 0.9 s to 1.2 s in a one-second buffer, so 0.2 s and the release lie past the end.
  looping.Add(0.9, late);
  SampleBuffer once(Samples(1), false, 1);
  once.Add(0.9, late);
  once.Add(0.05, Steady(300, {{1, 1}}, 0.01));  // something to scale by at the start
  const PcmClip loopingClip = looping.ToPcm(1);
  const PcmClip onceClip = once.ToPcm(1);
  EXPECT_TRUE(loopingClip.loops);
  EXPECT_FALSE(onceClip.loops);
  // 300 Hz over 0.15 s gives about 90 crossings if the wrapped part is there.
  EXPECT_GT(ZeroCrossings(loopingClip.samples, 0, Samples(0.15)), 60);
  EXPECT_LT(ZeroCrossings(onceClip.samples, 0, Samples(0.04)), 2);
  // The wrapped part carries on where the end left off.
  EXPECT_LT(std::abs(loopingClip.samples.back() - loopingClip.samples.front()), 32767 * 2 * std::numbers::pi * 300 / RATE + 1);
}

TEST(SampleBufferTest, ScalesToThePeakAndFadesTheEdgesOfAOneShot) {
  SampleBuffer buffer(Samples(0.5), false, 1);
  buffer.Add(0, Steady(200, {{1, 1}}, 1));
  buffer.Add(0.1, NoiseBurst{.held = 0.2, .envelope = {.attack = 0.01, .decay = 0.1, .sustain = 1}, .gain = 0.5});
  const PcmClip clip = buffer.ToPcm(0.5);
  int loudest = 0;
  for (std::int16_t sample : clip.samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  // 0.5 * 32767 is 16383.5, which lround takes away from zero to 16384.
  EXPECT_EQ(loudest, std::lround(0.5 * 32767));
  EXPECT_EQ(clip.samples.front(), 0);
  EXPECT_EQ(clip.samples.back(), 0);
  // An empty buffer has a peak of zero, so there is no factor that could scale it to the requested
  // level.
  EXPECT_EQ(SampleBuffer(10, false, 1).ToPcm(1).samples, std::vector<std::int16_t>(10, 0));  // silence stays silent
}
