#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "audio/SoundClips.h"
#include "platform/audio/synth/ClipSynthesizer.h"

using namespace engine;
using brinewick::SoundClips;

namespace {

constexpr double RATE = PcmClip::SAMPLE_RATE;

const ClipSynthesizer SYNTHESIZER = SoundClips::Synthesizer();

std::vector<SoundClip> GameClips() {
  std::vector<SoundClip> clips;
  for (const ClipRecipe& recipe : SoundClips::ALL) clips.push_back(recipe.Clip());
  return clips;
}

// Each clip made once for the whole suite: the music takes a while in unoptimised builds.
const PcmClip& Made(const SoundClip& clip) {
  static std::map<std::string, PcmClip> made;
  auto found = made.find(clip.name);
  if (found == made.end()) {
    std::optional<PcmClip> pcm = SYNTHESIZER.Synthesize(clip);
    if (!pcm) throw std::runtime_error("no recipe for " + clip.name);
    found = made.emplace(clip.name, std::move(*pcm)).first;
  }
  return found->second;
}

const SoundClip& Named(const std::string& name) {
  static const std::vector<SoundClip> clips = GameClips();
  return *std::find_if(clips.begin(), clips.end(), [&](const SoundClip& clip) { return clip.name == name; });
}

double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

// The strongest semitone of the equal-tempered scale (in Hz) in a Hann-windowed stretch of the clip.
double StrongestPitch(const PcmClip& clip, double fromSeconds, double seconds) {
  const auto first = static_cast<std::size_t>(fromSeconds * RATE);
  const auto count = static_cast<std::size_t>(seconds * RATE);
  double bestHz = 0;
  double bestPower = -1;
  for (int note = 28; note <= 108; ++note) {
    const double hz = 440 * std::pow(2.0, (note - 69) / 12.0);
    double re = 0;
    double im = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (count - 1));
      const double angle = 2 * std::numbers::pi * hz * i / RATE;
      re += window * clip.samples[first + i] * std::cos(angle);
      im += window * clip.samples[first + i] * std::sin(angle);
    }
    if (re * re + im * im > bestPower) {
      bestPower = re * re + im * im;
      bestHz = hz;
    }
  }
  return bestHz;
}

}  // namespace

TEST(SoundClipsTest, EveryGameClipIsMadeToItsLengthAudibleAndUnclipped) {
  for (const SoundClip& clip : GameClips()) {
    SCOPED_TRACE(clip.name);
    ASSERT_TRUE(SYNTHESIZER.Knows(clip.name));
    const PcmClip& pcm = Made(clip);
    EXPECT_NEAR(static_cast<double>(pcm.samples.size()), clip.duration * RATE, 1.0);
    const auto [low, high] = std::minmax_element(pcm.samples.begin(), pcm.samples.end());
    // Headroom is left on purpose: the loudest sample stays well inside the 16-bit range.
    EXPECT_GT(*low, -32767 * 0.9);
    EXPECT_LT(*high, 32767 * 0.9);
    EXPECT_GT(std::max(-*low, static_cast<int>(*high)), 32767 * 0.2);
    EXPECT_GT(Rms(pcm.samples, 0, pcm.samples.size()), 32767 * 0.005);
  }
}

TEST(SoundClipsTest, EveryEffectPeaksNearMinusThreeDecibelsWithoutClipping) {
  for (const SoundClip& clip : SoundClips::Effects()) {
    SCOPED_TRACE(clip.name);
    const PcmClip& pcm = Made(clip);
    int loudest = 0;
    for (std::int16_t sample : pcm.samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    EXPECT_LT(loudest, 32767) << "a sample sits on full scale: clipped";
    EXPECT_NEAR(20 * std::log10(loudest / 32767.0), -3.0, 1.0);
  }
}

TEST(SoundClipsTest, OnlyTheMenuMusicLoopsAndEffectsStartAndEndInSilence) {
  for (const SoundClip& clip : GameClips()) {
    SCOPED_TRACE(clip.name);
    const PcmClip& pcm = Made(clip);
    const bool isMusic = clip == SoundClips::MenuMusic();
    EXPECT_EQ(pcm.loops, isMusic && SoundClips::MENU_MUSIC_LOOPS);
    if (!isMusic) {
      EXPECT_EQ(pcm.samples.front(), 0);
      EXPECT_EQ(pcm.samples.back(), 0);
    }
  }
}

TEST(SoundClipsTest, TheMenuMusicLoopsWithoutASeam) {
  const PcmClip& music = Made(SoundClips::MenuMusic());
  const std::vector<std::int16_t>& s = music.samples;
  // Played round, the waveform bends no more sharply at the loop point than the tune usually does: the
  // second difference there is no bigger than the tune's median one.
  const auto bend = [&](std::size_t before, std::size_t at, std::size_t after) {
    return std::abs(s[after] - 2 * s[at] + s[before]);
  };
  std::vector<int> bends;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) bends.push_back(bend(i - 1, i, i + 1));
  const auto median = bends.begin() + static_cast<long>(bends.size() / 2);
  std::nth_element(bends.begin(), median, bends.end());
  EXPECT_LE(bend(s.size() - 2, s.size() - 1, 0), *median);
  EXPECT_LE(bend(s.size() - 1, 0, 1), *median);
  // The last sample leads into the first as any two neighbours do: no bigger a step than most of the tune's.
  std::vector<int> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  const auto usual = steps.begin() + static_cast<long>(steps.size() * 9 / 10);
  std::nth_element(steps.begin(), usual, steps.end());
  EXPECT_LE(std::abs(s.front() - s.back()), *usual);
  // ...and the tune does not fade out before the loop point or in after it.
  const auto window = static_cast<std::size_t>(0.25 * RATE);
  const double end = Rms(s, s.size() - window, window);
  const double start = Rms(s, 0, window);
  const double whole = Rms(s, 0, s.size());
  EXPECT_GT(end, whole * 0.4);
  EXPECT_GT(start, whole * 0.4);
}

TEST(SoundClipsTest, EffectsHaveTheirCharacter) {
  const struct {
    const char* clip;
    double from;
    double seconds;
    double lowestHz;
    double highestHz;
  } cases[] = {
      {"sfx_victory", 0.01, 0.09, 380, 400},       // the fanfare starts on a G...
      {"sfx_victory", 1.2, 0.2, 1000, 1100},       // ...and rises to a high C
      {"sfx_gameover", 0.05, 0.2, 380, 400},       // the sad phrase starts on a G...
      {"sfx_gameover", 1.2, 0.2, 300, 335},        // ...and falls to an E
      {"sfx_shark", 0.05, 0.15, 40, 250},          // a low growl
      {"sfx_bonus", 0.0, 0.3, 1200, 4500},         // high bells
      {"sfx_button_island", 0.0, 0.1, 150, 700},   // a hollow knock
  };
  for (const auto& c : cases) {
    const double hz = StrongestPitch(Made(Named(c.clip)), c.from, c.seconds);
    EXPECT_GE(hz, c.lowestHz) << c.clip << " at " << c.from << " s";
    EXPECT_LE(hz, c.highestHz) << c.clip << " at " << c.from << " s";
  }
}

TEST(SoundClipsTest, TheWheelRatchetSlowsDown) {
  const PcmClip& wheel = Made(Named("sfx_wheel"));
  // Count the clicks as rises of the 2 ms loudness through a fifth of the peak.
  auto clicksIn = [&](double from, double to) {
    const auto frame = static_cast<std::size_t>(0.002 * RATE);
    int clicks = 0;
    bool loud = false;
    for (auto i = static_cast<std::size_t>(from * RATE); i + frame < static_cast<std::size_t>(to * RATE); i += frame) {
      const bool now = Rms(wheel.samples, i, frame) > 32767 * 0.4 * 0.2;
      clicks += now && !loud;
      loud = now;
    }
    return clicks;
  };
  const int early = clicksIn(0, 1);
  const int late = clicksIn(5, 6);
  EXPECT_GE(early, 15);
  EXPECT_GE(late, 1);
  EXPECT_GT(early, 3 * late);
}

TEST(SoundClipsTest, TheSameClipComesOutTheSameWhateverWasMadeBefore) {
  const SoundClip& shore = Named("sfx_shore");
  const std::optional<PcmClip> first = SYNTHESIZER.Synthesize(shore);
  SYNTHESIZER.Synthesize(Named("sfx_shark"));
  EXPECT_EQ(SYNTHESIZER.Synthesize(shore), first);
  EXPECT_NE(SYNTHESIZER.Synthesize(Named("sfx_shark"))->samples, first->samples);
}

TEST(SoundClipsTest, TheLengthFollowsTheClipAndUnknownNamesHaveNoSamples) {
  const std::optional<PcmClip> shortSpin = SYNTHESIZER.Synthesize({"sfx_wheel", 3.5f});
  ASSERT_TRUE(shortSpin);
  EXPECT_EQ(shortSpin->samples.size(), 154350u);
  const std::optional<PcmClip> shortTune = SYNTHESIZER.Synthesize({"music_menu", 1.0f});
  ASSERT_TRUE(shortTune);
  EXPECT_EQ(shortTune->samples.size(), 44100u);
  EXPECT_FALSE(SYNTHESIZER.Knows("sfx_missing"));
  EXPECT_FALSE(SYNTHESIZER.Synthesize({"sfx_missing", 1.0f}));
}
