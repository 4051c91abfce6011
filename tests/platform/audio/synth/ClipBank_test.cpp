/*
 * Checks where a ClipBank gets a clip's samples: from a baked wave file in its folder, or from the
 * synthesizer when that file cannot be used. Map answers only from the baked files, while Samples
 * falls back to the recipe and logs that it did. The first test reads the folder the build has
 * filled; the others fill a scratch folder with wave files and a stamped list, and only then
 * construct the bank on it.
 */
#include "platform/audio/synth/ClipBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "audio/SoundClips.h"
#include "platform/audio/synth/ClipSynthesizer.h"
#include "platform/audio/synth/WavFile.h"
#include "platform/log/Log.h"
#include "support/ScratchFolder.h"

namespace {

using engine::ClipBank;
using engine::PcmClip;
using engine::SoundClip;

// Shared by all the tests as the source of recipes, of the current stamp and of the samples to
// compare with.
const engine::ClipSynthesizer GAME = brinewick::SoundClips::Synthesizer();

bool Logged(const std::string& fragment) {
  for (const auto& line : engine::Log::Lines()) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
  // statement, so the file is complete before a bank opens it.
  std::ofstream(path, std::ios::binary) << bytes;
}

// The list a baker writes into a folder, under the given stamp.
void WriteList(const std::filesystem::path& folder, const std::string& stamp) {
  WriteFile(ClipBank::ListOf(folder), stamp + "\n");
}

std::string Wave(const PcmClip& clip) {
  const auto bytes = engine::WavFile::Encode(clip);
  return {bytes.begin(), bytes.end()};
}

// The build's own clips: every clip the game names is there, sample for sample what the recipe makes.
TEST(ClipBank, TheBuildBakedEveryClipAsItsRecipeMakesIt) {
  const ClipBank bank(BRINEWICK_SOUND_DIR, GAME);
  for (const engine::ClipRecipe& recipe : GAME.Recipes()) {
    const SoundClip clip = recipe.Clip();
    SCOPED_TRACE(clip.name);
    // Map rather than Samples: Samples would synthesize a clip that was not baked and so hide the
    // gap.
    const std::optional<engine::ClipSamples> mapped = bank.Map(clip);
    ASSERT_TRUE(mapped) << "the build bakes the clips before the tests";
    EXPECT_TRUE(std::ranges::equal(mapped->Samples(), GAME.Synthesize(clip)->samples));
  }
}

TEST(ClipBank, SynthesizesAClipWhoseFileIsMissingOrBrokenAndSaysSo) {
  testsupport::ScratchFolder folder;
  engine::Log::SetEcho(false);
  const SoundClip tick = brinewick::SoundClips::Effect(brinewick::SFX::MOVEMENT);
  struct Case {
    const char* what;
    // Empty means no file at all. The stamp defaults to the current one, so in the first three
    // rows only the file is at fault, and in the last two only the stamp. Cutting at 40 bytes ends
    // the file inside its 44-byte header.
    std::optional<std::string> file;
    std::string stamp = GAME.Stamp();
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt},
      {"not a wave file", std::string("RIFF....WAVEjunk")},
      {"cut short", Wave({.samples = {1, 2, 3}}).substr(0, 40)},
      {"baked by an earlier synthesizer", Wave({.samples = {1, 2, 3}}),
       "synthesizer " + std::to_string(brinewick::SoundClips::RECIPES_VERSION - 1)},
      {"listed without a stamp", Wave({.samples = {1, 2, 3}}), "sfx_movement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes what the previous case left, or the "missing" case would depend on its place in the
    // table.
    std::filesystem::remove(ClipBank::FileOf(folder.Path(), tick));
    if (c.file) WriteFile(ClipBank::FileOf(folder.Path(), tick), *c.file);
    WriteList(folder.Path(), c.stamp);
    const ClipBank bank(folder.Path(), GAME);
    engine::Log::Clear();
    EXPECT_FALSE(bank.Map(tick));
    const std::optional<engine::ClipSamples> samples = bank.Samples(tick);
    ASSERT_TRUE(samples);
    // The recipe's samples, not the 1, 2, 3 that the files with a wrong stamp hold.
    EXPECT_TRUE(std::ranges::equal(samples->Samples(), GAME.Synthesize(tick)->samples));
    EXPECT_TRUE(Logged("synthesizing it"));
  }
  // Without a recipe there is nothing to fall back on, so the result is empty.
  EXPECT_FALSE(ClipBank(folder.Path(), GAME).Samples({"no_such_clip", 1}));
}

TEST(ClipBank, MapsWhatIsBaked) {
  testsupport::ScratchFolder folder;
  const SoundClip music = brinewick::SoundClips::MenuMusic();
  const SoundClip tick = brinewick::SoundClips::Effect(brinewick::SFX::MOVEMENT);
  // Three samples stand in for clips of any length: getting exactly these back proves that they
  // came from the file and not from the recipe.
  for (const SoundClip& clip : {music, tick}) WriteFile(ClipBank::FileOf(folder.Path(), clip), Wave({.samples = {5, -6, 32767}}));
  WriteList(folder.Path(), GAME.Stamp());
  const ClipBank bank(folder.Path(), GAME);
  for (const SoundClip& clip : {music, tick}) {
    const std::optional<engine::ClipSamples> samples = bank.Samples(clip);
    ASSERT_TRUE(samples);
    EXPECT_TRUE(std::ranges::equal(samples->Samples(), std::vector<std::int16_t>{5, -6, 32767}));
  }
}

}  // namespace
