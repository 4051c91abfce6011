#include "platform/audio/synth/ClipSynthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

// A held note over the whole buffer.
void Hum(SampleBuffer& buffer) { buffer.Add(0, Tone{.frequency = 220, .held = buffer.Seconds()}); }
// Noise over the whole buffer: its samples follow the buffer's seed.
void Hiss(SampleBuffer& buffer) { buffer.Add(0, NoiseBurst{.held = buffer.Seconds()}); }

constexpr ClipRecipe RECIPES[] = {
    {"hum", 0.5f, true, Hum, 0.5},
    {"hiss", 0.25f, false, Hiss, 0.25},
    {"hiss_again", 0.25f, false, Hiss, 0.25},
};

int Loudest(const PcmClip& clip) {
  int loudest = 0;
  for (std::int16_t sample : clip.samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  return loudest;
}

}  // namespace

// The synthesizer makes a clip from the recipe it was given under the clip's name, as long as the clip
// asks, looping and peaking as the recipe says; the noise is seeded by the name alone.
TEST(ClipSynthesizerTest, MakesEachClipFromTheRecipeItIsGiven) {
  const ClipSynthesizer synthesizer(RECIPES, 7);
  EXPECT_EQ(synthesizer.Stamp(), "synthesizer 7");
  ASSERT_TRUE(synthesizer.Knows("hum"));
  EXPECT_FALSE(synthesizer.Knows("sfx_button_default"));
  EXPECT_FALSE(synthesizer.Synthesize({"sfx_button_default", 0.15f}));

  const std::optional<PcmClip> hum = synthesizer.Synthesize(RECIPES[0].Clip());
  ASSERT_TRUE(hum);
  EXPECT_EQ(hum->samples.size(), 22050u);
  EXPECT_TRUE(hum->loops);
  EXPECT_NEAR(Loudest(*hum), 0.5 * 32767, 1);
  EXPECT_EQ(synthesizer.Synthesize({"hum", 0.1f})->samples.size(), 4410u);

  const std::optional<PcmClip> hiss = synthesizer.Synthesize(RECIPES[1].Clip());
  ASSERT_TRUE(hiss);
  EXPECT_FALSE(hiss->loops);
  EXPECT_NEAR(Loudest(*hiss), 0.25 * 32767, 1);
  synthesizer.Synthesize(RECIPES[2].Clip());
  EXPECT_EQ(synthesizer.Synthesize(RECIPES[1].Clip()), hiss);
  EXPECT_NE(synthesizer.Synthesize(RECIPES[2].Clip())->samples, hiss->samples);
}
