/*
 * Mixes short hand-made clips through a VoiceMixer and compares the output sample by sample. A
 * voice is addressed by its index: Start gives it samples, settings and an offset, Mix fills a
 * buffer and moves every playing voice on, and Playing tells whether it has more to give. The
 * first test runs a table of single buffers, each on a new mixer; the second keeps one voice
 * across several buffers, so each expectation there depends on the calls before it.
 */
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/synth/PcmClip.h"

namespace {

using engine::PcmClip;
using engine::VoiceMixer;
using engine::VoiceSettings;
using Samples = std::vector<std::int16_t>;

// Start takes its offset in seconds, so the cases write offsets as multiples of this to land on
// whole samples.
constexpr double SAMPLE = 1.0 / PcmClip::SAMPLE_RATE;  // one sample's time, in seconds

struct Started {
  Samples samples;
  VoiceSettings settings;
  double offset = 0;
};

// The samples 0, 1, 2, ... counting from `first`, `count` of them.
Samples Counting(std::int16_t first, std::size_t count) {
  Samples samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(first + static_cast<int>(i));
  return samples;
}

// `pattern` repeated up to `count` samples.
Samples Repeated(const Samples& pattern, std::size_t count) {
  Samples samples(count);
  // For the 700 samples used below, 700 = 233 * 3 + 1, so the result ends one sample into the
  // pattern.
  for (std::size_t i = 0; i < count; ++i) samples[i] = pattern[i % pattern.size()];
  return samples;
}

TEST(VoiceMixer, MixesItsVoicesIntoTheBuffer) {
  struct Case {
    const char* what;
    std::vector<Started> voices;
    Samples heard;  // as many frames as are mixed
    std::vector<bool> playingAfter;
  };
  // A voice counts as stopped as soon as its last sample is mixed, even if the buffer ends there
  // too. An offset of 7 in a loop of 5 starts at 7 - 5 = 2. At pitch 0.5 the sixth frame reads
  // position 2.5 of three samples: with no next sample to blend towards it holds 200, and position
  // 3 is the end. On the two-sample loop, position 1.5 blends 100 with the first sample, 0, and
  // gives 50.
  const std::vector<Case> cases = {
      {"gain scales", {{{1000, -2000, 3000}, {.gain = 0.5f}}}, {500, -1000, 1500}, {false}},
      {"two voices sum", {{{1000, 2000}}, {{300, -500}}}, {1300, 1500}, {false, false}},
      {"a sum past the range clips, no wrap-around",
       {{{30000, -30000, 100}}, {{30000, -30000, 100}}},
       {32767, -32768, 200},
       {false, false}},
      {"a loop wraps to its start", {{{1, 2, 3}, {.loop = true}}}, {1, 2, 3, 1, 2, 3, 1}, {true}},
      {"the end of a clip stops it", {{{1, 2, 3}}}, {1, 2, 3, 0, 0}, {false}},
      {"an offset starts partway", {{{0, 10, 20, 30, 40}, {}, 2 * SAMPLE}}, {20, 30, 40, 0}, {false}},
      {"an offset past a loop's end wraps", {{{0, 10, 20, 30, 40}, {.loop = true}, 7 * SAMPLE}}, {20, 30, 40, 0},
       {true}},
      {"an offset past the end of a clip is silence", {{{1, 2, 3}, {}, 3 * SAMPLE}}, {0, 0}, {false}},
      {"pitch 2 plays twice as fast", {{{0, 10, 20, 30, 40, 50}, {.pitch = 2}}}, {0, 20, 40, 0}, {false}},
      {"pitch 0.5 plays at half speed, in between interpolated",
       {{{0, 100, 200}, {.pitch = 0.5f}}},
       {0, 50, 100, 150, 200, 200, 0},
       {false}},
      {"pitch 0.5 on a loop interpolates back into its start",
       {{{0, 100}, {.pitch = 0.5f, .loop = true}}},
       {0, 50, 100, 50, 0},
       {true}},
      {"a loop longer than one chunk of mixing", {{{1, 2, 3}, {.loop = true}}}, Repeated({1, 2, 3}, 700), {true}},
      {"a clip across chunks", {{Counting(-300, 600)}}, Counting(-300, 600), {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VoiceMixer mixer(c.voices.size() + 1);  // one voice left silent
    for (std::size_t i = 0; i < c.voices.size(); ++i) {
      mixer.Start(i, c.voices[i].samples, c.voices[i].settings, c.voices[i].offset);
    }
    // Filled with a value no case expects, so a frame that Mix adds to or leaves untouched, rather
    // than overwrites, shows up.
    Samples out(c.heard.size(), 12345);
    mixer.Mix(out);
    EXPECT_EQ(out, c.heard);
    for (std::size_t i = 0; i < c.playingAfter.size(); ++i) EXPECT_EQ(mixer.Playing(i), c.playingAfter[i]) << "voice " << i;
    EXPECT_FALSE(mixer.Playing(c.voices.size()));
  }
}

TEST(VoiceMixer, AVoiceChangesStopsAndStartsAgainBetweenBuffers) {
  const Samples clip = {100, 200, 300, 400};
  VoiceMixer mixer(1);
  mixer.Start(0, clip, {.loop = true}, 0);
  Samples out(2);
  // Returns a copy of the buffer, which the next call overwrites. Two frames a call means the
  // four-sample clip takes two calls.
  const auto heard = [&] {
    mixer.Mix(out);
    return out;
  };
  EXPECT_EQ(heard(), (Samples{100, 200}));
  // The settings are replaced as a whole, so `loop` has to be repeated or it would be cleared. The
  // voice stands at its third sample: 300 and 400 doubled.
  mixer.Change(0, {.gain = 2, .loop = true});  // in place, from where it is
  EXPECT_EQ(heard(), (Samples{600, 800}));
  // The empty settings also put the gain back to 1, so the samples come out as they are.
  mixer.Change(0, {});  // the loop flag cleared: the clip plays out once more and ends
  EXPECT_EQ(heard(), (Samples{100, 200}));
  EXPECT_EQ(heard(), (Samples{300, 400}));
  EXPECT_FALSE(mixer.Playing(0));
  mixer.Start(0, clip, {}, 0);  // cuts off what played and starts afresh
  EXPECT_EQ(heard(), (Samples{100, 200}));
  // Stopped halfway: 300 and 400 are never heard, and the next buffer is silence.
  mixer.Stop(0);
  EXPECT_FALSE(mixer.Playing(0));
  EXPECT_EQ(heard(), (Samples{0, 0}));
}

}  // namespace
