#include "audio/EffectRecipes.h"

#include <cmath>

namespace brinewick {

using engine::Envelope;
using engine::NoiseBurst;
using engine::SampleBuffer;
using engine::Tone;

namespace {

using Band = NoiseBurst::Band;

double Midi(double note) { return Tone::MidiFrequency(note); }

// A struck, quickly silenced sound: no sustain, everything in the decay.
Envelope Strike(double decay, double attack = 0.001) {
  return {.attack = attack, .decay = decay, .sustain = 0, .release = decay};
}

// A bright brass note: rich harmonics, a soft attack and a steady body.
Tone Brass(double note, double held, double gain) {
  return {.frequency = Midi(note),
          .held = held,
          .envelope = {.attack = 0.02, .decay = 0.25, .sustain = 0.7, .release = 0.12},
          .partials = Tone::Harmonics({1, 0.75, 0.55, 0.4, 0.28, 0.18, 0.12, 0.08}),
          .vibratoDepth = 0.003,
          .vibratoRate = 5.5,
          .gain = gain};
}

// A small glassy bell: inharmonic partials whose upper ones fade first.
Tone Bell(double note, double decay, double gain) {
  return {.frequency = Midi(note),
          .held = 0,
          .envelope = Strike(decay, 0.002),
          .partials = {{1, 1}, {2.76, 0.35}, {5.4, 0.15}},
          .damping = 4,
          .gain = gain};
}

// The hollow ring of a wooden body struck once.
Tone WoodBody(double frequency, double decay, double gain) {
  return {.frequency = frequency,
          .held = 0,
          .envelope = Strike(decay),
          .partials = {{1, 1}, {2.7, 0.55}, {5.2, 0.25}},
          .damping = 6,
          .gain = gain};
}

// A soft low thump under a sound, which gives a small speaker's effect some weight.
Tone Thump(double frequency, double decay, double gain) {
  return {.frequency = frequency, .endFrequency = frequency * 0.7, .glide = decay, .held = 0,
          .envelope = Strike(decay, 0.003), .partials = {{1, 1}, {2, 0.25}}, .gain = gain};
}

// The contact noise at the start of a strike.
NoiseBurst Contact(double cutoff, double decay, double gain) {
  return {.held = 0.002, .envelope = Strike(decay, 0.0005), .band = Band::BAND, .cutoff = cutoff,
          .resonance = 1.2, .gain = gain};
}

}  // namespace

void EffectRecipes::ButtonClick(SampleBuffer& buffer) {
  buffer.Add(0, Tone{.frequency = 1800, .endFrequency = 1200, .glide = 0.02, .held = 0,
                     .envelope = Strike(0.012), .partials = {{1, 1}, {2.3, 0.3}}, .gain = 0.6});
  buffer.Add(0, Tone{.frequency = 220, .endFrequency = 150, .glide = 0.03, .held = 0,
                     .envelope = Strike(0.025, 0.002), .gain = 0.5});
  buffer.Add(0, Contact(4000, 0.004, 0.3));
  buffer.Add(0, Thump(130, 0.035, 0.45));
  buffer.Add(0.004, Bell(96, 0.05, 0.12));  // a little ring after the click
}

void EffectRecipes::WoodenKnock(SampleBuffer& buffer) {
  // Knock-knock: the second blow a little softer and higher, as a knuckle lands off the first spot.
  buffer.Add(0, WoodBody(210, 0.045, 1));
  buffer.Add(0, Contact(1800, 0.006, 0.6));
  buffer.Add(0.11, WoodBody(228, 0.04, 0.75));
  buffer.Add(0.11, Contact(2000, 0.006, 0.45));
  buffer.Add(0, Thump(105, 0.06, 0.4));
  buffer.Add(0.11, Thump(114, 0.05, 0.3));
}

void EffectRecipes::Fanfare(SampleBuffer& buffer) {
  // Up the major chord twice, the second time landing on the top note over the full chord.
  const struct {
    double start;
    double note;
    double held;
  } lead[] = {{0.00, 67, 0.10}, {0.11, 72, 0.10}, {0.22, 76, 0.10}, {0.33, 79, 0.28},
              {0.66, 76, 0.10}, {0.77, 79, 0.10}, {0.88, 84, 1.00}};
  for (const auto& note : lead) buffer.Add(note.start, Brass(note.note, note.held, 1));
  for (double note : {72.0, 76.0, 79.0}) buffer.Add(0.88, Brass(note, 1.0, 0.35));
  buffer.Add(0.0, Brass(48, 0.3, 0.5));
  buffer.Add(0.88, Brass(48, 1.0, 0.5));
  for (int i = 0; i < 4; ++i) buffer.Add(0.9 + 0.09 * i, Bell(88 + 3 * (i % 2) + 12 * (i / 2), 0.3, 0.25));
}

void EffectRecipes::SadPhrase(SampleBuffer& buffer) {
  // Three steps down by semitones and a long last note that wobbles and sags.
  const Envelope muted{.attack = 0.03, .decay = 0.2, .sustain = 0.65, .release = 0.1};
  const auto partials = Tone::Harmonics({1, 0.6, 0.35, 0.2, 0.12, 0.06});
  const double notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) {
    buffer.Add(0.32 * i, Tone{.frequency = Midi(notes[i]), .held = 0.26, .envelope = muted,
                              .partials = partials, .gain = 1});
  }
  buffer.Add(0.96, Tone{.frequency = Midi(64), .endFrequency = Midi(63), .glide = 0.7, .held = 0.62,
                        .envelope = muted, .partials = partials, .vibratoDepth = 0.018, .vibratoRate = 5,
                        .gain = 1});
  buffer.Add(0.96, Tone{.frequency = Midi(40), .held = 0.62, .envelope = muted,
                        .partials = Tone::Harmonics({1, 0.4, 0.15}), .gain = 0.45});
}

void EffectRecipes::SoftTick(SampleBuffer& buffer) {
  buffer.Add(0, Tone{.frequency = 1400, .held = 0, .envelope = Strike(0.018), .partials = {{1, 1}, {2.4, 0.3}},
                     .damping = 10, .gain = 0.7});
  buffer.Add(0, WoodBody(350, 0.03, 0.35));
  buffer.Add(0, Contact(3000, 0.003, 0.25));
  buffer.Add(0, Thump(175, 0.04, 0.35));
}

void EffectRecipes::SharkGrowl(SampleBuffer& buffer) {
  // A rough low voice under a slap of water.
  buffer.Add(0, Tone{.frequency = 72, .endFrequency = 52, .glide = 0.3, .held = 0.22,
                     .envelope = {.attack = 0.03, .decay = 0.2, .sustain = 0.8, .release = 0.05},
                     .partials = Tone::Harmonics({1, 0.5, 0.33, 0.25, 0.2, 0.16, 0.14, 0.12, 0.1, 0.08}),
                     .vibratoDepth = 0.06, .vibratoRate = 18, .gain = 0.8});
  buffer.Add(0, NoiseBurst{.held = 0.2, .envelope = {.attack = 0.03, .decay = 0.2, .sustain = 0.7, .release = 0.05},
                           .band = Band::LOW, .cutoff = 400, .gain = 0.6});
  buffer.Add(0.04, NoiseBurst{.held = 0.05, .envelope = {.attack = 0.005, .decay = 0.08, .release = 0.06},
                              .band = Band::BAND, .cutoff = 2500, .endCutoff = 900, .resonance = 0.8,
                              .gain = 0.9});
  // A sub-octave under the voice and a swell of water after the snap.
  buffer.Add(0, Tone{.frequency = 36, .endFrequency = 28, .glide = 0.3, .held = 0.2,
                     .envelope = {.attack = 0.02, .decay = 0.2, .sustain = 0.7, .release = 0.06},
                     .partials = Tone::Harmonics({1, 0.4, 0.2}), .gain = 0.45});
  buffer.Add(0.12, NoiseBurst{.held = 0.08, .envelope = {.attack = 0.04, .decay = 0.1, .release = 0.08},
                              .band = Band::BAND, .cutoff = 900, .endCutoff = 400, .resonance = 0.7, .gain = 0.5});
}

void EffectRecipes::Sparkle(SampleBuffer& buffer) {
  // A quick run up the major chord on little bells over a high shimmer.
  const double notes[] = {88, 91, 95, 100, 103};
  for (int i = 0; i < 5; ++i) buffer.Add(0.06 * i, Bell(notes[i], 0.12, 1 - 0.1 * i));
  buffer.Add(0, NoiseBurst{.held = 0.2, .envelope = {.attack = 0.02, .decay = 0.15, .release = 0.08},
                           .band = Band::HIGH, .cutoff = 7000, .gain = 0.12});
  // A warm chord under the bells, so the sparkle has a body.
  for (double note : {76.0, 83.0}) {
    buffer.Add(0, Tone{.frequency = Midi(note), .held = 0.25,
                       .envelope = {.attack = 0.03, .decay = 0.2, .sustain = 0.5, .release = 0.15},
                       .partials = Tone::Harmonics({1, 0.3, 0.1}), .gain = 0.2});
  }
}

void EffectRecipes::WheelRatchet(SampleBuffer& buffer) {
  // The wheel slows evenly to a stop just before the end, so the pawl's clicks spread apart; each peg
  // passes at the moment the turned angle reaches it, the last one as the wheel comes to rest.
  const double spin = buffer.Seconds() * 0.93;
  const double initialRate = 24;  // clicks a second at full speed
  const int pegs = static_cast<int>(std::lround(initialRate * spin / 2));
  for (int peg = 0; peg <= pegs; ++peg) {
    const double t = spin * (1 - std::sqrt(1 - static_cast<double>(peg) / pegs));
    const double pitch = peg % 2 == 0 ? 1.0 : 0.96;  // the pegs are not all alike
    buffer.Add(t, Tone{.frequency = 1700 * pitch, .held = 0, .envelope = Strike(0.01),
                       .partials = {{1, 1}, {2.1, 0.4}}, .damping = 8, .gain = 0.5});
    buffer.Add(t, Contact(2200 * pitch, 0.006, 0.8));
  }
  buffer.Add(spin, WoodBody(160, 0.06, 0.6));
}

void EffectRecipes::Pop(SampleBuffer& buffer) {
  // A cork-like pop, then two soft bell notes as the panel opens.
  buffer.Add(0, Tone{.frequency = 260, .endFrequency = 820, .glide = 0.05, .held = 0.03,
                     .envelope = {.attack = 0.002, .decay = 0.05, .release = 0.03}, .gain = 1});
  buffer.Add(0, NoiseBurst{.held = 0.003, .envelope = Strike(0.01, 0.0005), .band = Band::LOW, .cutoff = 1500,
                           .gain = 0.5});
  buffer.Add(0.1, Bell(79, 0.25, 0.35));
  buffer.Add(0.18, Bell(84, 0.3, 0.3));
  buffer.Add(0, Thump(150, 0.05, 0.4));
}

void EffectRecipes::ShoreSplash(SampleBuffer& buffer) {
  // A body landing on wet sand: a dull falling thud, spray, and a few droplets.
  buffer.Add(0, Tone{.frequency = 95, .endFrequency = 45, .glide = 0.12, .held = 0,
                     .envelope = Strike(0.09, 0.002), .partials = {{1, 1}, {2, 0.3}}, .gain = 1});
  buffer.Add(0, NoiseBurst{.held = 0.06, .envelope = {.attack = 0.004, .decay = 0.08, .release = 0.06},
                           .band = Band::BAND, .cutoff = 3000, .endCutoff = 700, .resonance = 0.9, .gain = 0.9});
  // The weight of the landing, and the wash of water running back.
  buffer.Add(0, Thump(60, 0.12, 0.6));
  buffer.Add(0.05, NoiseBurst{.held = 0.12, .envelope = {.attack = 0.03, .decay = 0.12, .release = 0.1},
                              .band = Band::LOW, .cutoff = 1200, .endCutoff = 500, .gain = 0.45});
  const double drops[] = {0.12, 0.18, 0.25};
  for (double start : drops) {
    buffer.Add(start, Tone{.frequency = 1200, .endFrequency = 2000, .glide = 0.02, .held = 0,
                           .envelope = Strike(0.015), .gain = 0.15});
  }
}

}  // namespace brinewick
