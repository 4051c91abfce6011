#include "audio/MenuTune.h"

#include <array>
#include <span>
#include <vector>

namespace brinewick {

using engine::NoiseBurst;
using engine::SampleBuffer;
using engine::Tone;

namespace {

constexpr int BARS = 32;
constexpr int EIGHTHS_PER_BAR = 6;
constexpr int REST = 0;

struct Note {
  int pitch;    // MIDI note number, or REST
  int eighths;  // length
};

enum Chord { D, G, A };

// Sixteen bars: an opening phrase that comes home to D, then an answer that climbs to G and ends on A,
// which leads back into the opening.
constexpr Note OPENING[] = {
    {69, 2}, {74, 1}, {74, 2}, {76, 1},  {78, 2}, {76, 1}, {74, 2}, {71, 1},
    {69, 2}, {66, 1}, {69, 2}, {74, 1},  {76, 3}, {73, 2}, {69, 1},
    {69, 2}, {74, 1}, {74, 2}, {76, 1},  {78, 2}, {79, 1}, {81, 2}, {78, 1},
    {76, 2}, {73, 1}, {69, 2}, {73, 1},  {74, 5}, {REST, 1},
};
constexpr Note ANSWER[] = {
    {79, 2}, {78, 1}, {76, 2}, {79, 1},  {78, 2}, {76, 1}, {74, 2}, {78, 1},
    {76, 2}, {74, 1}, {73, 2}, {76, 1},  {74, 2}, {73, 1}, {71, 2}, {69, 1},
    {79, 2}, {78, 1}, {76, 2}, {79, 1},  {78, 2}, {81, 1}, {74, 2}, {78, 1},
    {76, 2}, {78, 1}, {76, 2}, {73, 1},  {69, 5}, {REST, 1},
};
constexpr Chord CHORDS[16] = {D, G, D, A, D, D, A, D, G, D, A, D, G, D, A, A};

struct ChordVoicing {
  int root;
  int fifth;
  std::array<int, 3> triad;
};
constexpr ChordVoicing VOICINGS[] = {
    {50, 45, {62, 66, 69}},  // D
    {43, 50, {62, 67, 71}},  // G
    {45, 52, {61, 64, 69}},  // A
};

// Melody voices are tuned as a ratio of 1 Hz; PlayLine scales them to each note.
Tone Whistle(double ratio, double gain) {
  return {.frequency = ratio,
          .envelope = {.attack = 0.02, .decay = 0.3, .sustain = 0.75, .release = 0.06},
          .partials = Tone::Harmonics({1, 0.12, 0.05}),
          .vibratoDepth = 0.004,
          .vibratoRate = 5.5,
          .gain = gain};
}

Tone Reed(double ratio, double gain) {
  return {.frequency = ratio,
          .envelope = {.attack = 0.03, .decay = 0.2, .sustain = 0.8, .release = 0.08},
          .partials = Tone::Harmonics({1, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1}),
          .gain = gain};
}

Tone Pluck(double gain, double decay) {
  return {.envelope = {.attack = 0.005, .decay = decay, .sustain = 0, .release = 0.05},
          .partials = Tone::Harmonics({1, 0.5, 0.3, 0.15}),
          .damping = 4,
          .gain = gain};
}

// Plays `melody` from bar `firstBar` on every one of `voices` at once, each note a touch shorter than written so repeated
// notes are heard as two.
void PlayLine(SampleBuffer& buffer, std::span<const Note> melody, int firstBar, double eighth,
              std::span<const Tone> voices) {
  double at = firstBar * EIGHTHS_PER_BAR * eighth;
  for (const Note& note : melody) {
    if (note.pitch != REST) {
      for (Tone tone : voices) {
        tone.frequency *= Tone::MidiFrequency(note.pitch);
        tone.held = note.eighths * eighth - 0.03;
        buffer.Add(at, tone);
      }
    }
    at += note.eighths * eighth;
  }
}

void PlayAccompaniment(SampleBuffer& buffer, int bar, Chord chord, double eighth) {
  const ChordVoicing& voicing = VOICINGS[chord];
  const double start = bar * EIGHTHS_PER_BAR * eighth;
  for (int beat = 0; beat < 2; ++beat) {
    const double downbeat = start + beat * 3 * eighth;
    Tone bass = Pluck(0.5, 0.35);
    bass.frequency = Tone::MidiFrequency(beat == 0 ? voicing.root : voicing.fifth);
    bass.held = 2.5 * eighth;
    buffer.Add(downbeat, bass);
    // A stamp of feet on the beat and a shaker after it.
    buffer.Add(downbeat, Tone{.frequency = 90, .endFrequency = 60, .glide = 0.05, .held = 0,
                              .envelope = {.attack = 0.003, .decay = 0.06, .release = 0.04}, .gain = 0.3});
    for (int after = 1; after <= 2; ++after) {
      const double strum = downbeat + after * eighth;
      for (std::size_t string = 0; string < voicing.triad.size(); ++string) {
        Tone note = Pluck(0.1, 0.09);
        note.frequency = Tone::MidiFrequency(voicing.triad[string]);
        note.held = 0.08;
        buffer.Add(strum + 0.008 * static_cast<double>(string), note);
      }
    }
    buffer.Add(downbeat + 2 * eighth, NoiseBurst{.held = 0.01,
                                                 .envelope = {.attack = 0.004, .decay = 0.03, .release = 0.02},
                                                 .band = NoiseBurst::Band::HIGH, .cutoff = 6000, .gain = 0.08});
  }
}

}  // namespace

void MenuTune::Render(SampleBuffer& buffer) {
  const double eighth = buffer.Seconds() / (BARS * EIGHTHS_PER_BAR);
  const std::vector<Tone> firstPass = {Whistle(1, 0.5)};
  // The reed doubled a hair sharp for the accordion's shimmer, and the whistle an octave above.
  const std::vector<Tone> secondPass = {Reed(1, 0.35), Reed(1.0025, 0.18), Whistle(2, 0.12)};
  PlayLine(buffer, OPENING, 0, eighth, firstPass);
  PlayLine(buffer, ANSWER, 8, eighth, firstPass);
  PlayLine(buffer, OPENING, 16, eighth, secondPass);
  PlayLine(buffer, ANSWER, 24, eighth, secondPass);
  for (int bar = 0; bar < BARS; ++bar) PlayAccompaniment(buffer, bar, CHORDS[bar % 16], eighth);
}

}  // namespace brinewick
