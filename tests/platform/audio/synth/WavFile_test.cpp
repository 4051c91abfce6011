/*
 * Checks the wave files WavFile writes and reads, from several sides. Encode's output is compared
 * field by field with the RIFF layout, then handed to sox as an independent reader, then given
 * back to Decode and Samples. Those two accept the same format and refuse the same damaged files,
 * but Decode produces a clip of its own, while Samples returns a view into the bytes it was given
 * and so also depends on their alignment.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "audio/SoundClips.h"
#include "platform/audio/synth/ClipSynthesizer.h"
#include "platform/audio/synth/WavFile.h"

using namespace engine;

namespace {

// Little-endian, lowest byte first: 0x44 0xAC 0 0 gives 0xAC44 = 44100. `size` may be at most 4.
// The cast comes before the shift because a byte would otherwise be promoted to a signed int, and
// shifting by 24 could reach its sign bit.
std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) { return {bytes.begin() + at, bytes.begin() + at + 4}; }

// Runs the command through the shell and collects its standard output. The result is empty if the
// pipe can't be opened, which then fails the caller's comparison.
std::string OutputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
    pclose(pipe);
  }
  return output;
}

}  // namespace

TEST(WavFileTest, WritesA16BitMonoRiffFile) {
  const PcmClip clip{.samples = {0, 1, -1, 32767, -32767, 258}};
  const std::vector<std::uint8_t> bytes = WavFile::Encode(clip);
  ASSERT_EQ(bytes.size(), 44u + 12u);
  EXPECT_EQ(Tag(bytes, 0), "RIFF");
  // The RIFF size leaves out the tag and the size field themselves: 56 - 8 = 48.
  EXPECT_EQ(Read(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(Tag(bytes, 8), "WAVE");
  EXPECT_EQ(Tag(bytes, 12), "fmt ");
  EXPECT_EQ(Read(bytes, 16, 4), 16u);
  EXPECT_EQ(Read(bytes, 20, 2), 1u);  // integer PCM
  EXPECT_EQ(Read(bytes, 22, 2), 1u);  // mono
  EXPECT_EQ(Read(bytes, 24, 4), 44100u);
  // Bytes per second, 44100 samples of 2 bytes each; the next field is the bytes per frame, 2 for
  // one 16-bit channel.
  EXPECT_EQ(Read(bytes, 28, 4), 88200u);
  EXPECT_EQ(Read(bytes, 32, 2), 2u);
  EXPECT_EQ(Read(bytes, 34, 2), 16u);
  EXPECT_EQ(Tag(bytes, 36), "data");
  EXPECT_EQ(Read(bytes, 40, 4), 12u);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    // The cast brings back the sign: -1 is stored as FF FF and read as 65535. The sample 258 is
    // 0x0102, which would turn into 513 if the two bytes were swapped.
    EXPECT_EQ(static_cast<std::int16_t>(Read(bytes, 44 + 2 * i, 2)), clip.samples[i]);
  }
}

// Writes every game clip to a folder in the build tree (to listen to) and, where sox is installed,
// has it read each one back: the format and length it reports must be the clip's.
TEST(WavFileTest, GameClipsReadBackInSox) {
  const std::filesystem::path folder = std::filesystem::path(BRINEWICK_BINARY_DIR) / "synth-clips";
  std::filesystem::create_directories(folder);
  const ClipSynthesizer synthesizer = brinewick::SoundClips::Synthesizer();
  std::vector<std::pair<std::filesystem::path, std::size_t>> written;
  for (const ClipRecipe& recipe : synthesizer.Recipes()) {
    const SoundClip clip = recipe.Clip();
    const PcmClip pcm = *synthesizer.Synthesize(clip);
    const std::vector<std::uint8_t> bytes = WavFile::Encode(pcm);
    const std::filesystem::path path = folder / (clip.name + ".wav");
    // The temporary stream is closed at the end of the statement, so the size checked next covers
    // everything written.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_EQ(std::filesystem::file_size(path), bytes.size());
    written.emplace_back(path, pcm.samples.size());
  }
  // Comes after the loop that writes, so the clips are there to listen to even when the check by
  // sox is skipped.
  if (std::system("command -v soxi >/dev/null 2>&1") != 0) GTEST_SKIP() << "soxi not installed; clips left in " << folder;
  for (const auto& [path, samples] : written) {
    // Quoted for the shell, as the build path may contain spaces.
    const std::string quoted = "'" + path.string() + "'";
    EXPECT_EQ(OutputOf("soxi -r " + quoted), "44100\n") << path;
    EXPECT_EQ(OutputOf("soxi -c " + quoted), "1\n") << path;
    EXPECT_EQ(OutputOf("soxi -b " + quoted), "16\n") << path;
    // With one channel the count soxi reports equals the clip's number of samples; it ends its
    // answer with a newline.
    EXPECT_EQ(OutputOf("soxi -s " + quoted), std::to_string(samples) + "\n") << path;
  }
}

TEST(WavFileTest, ReadsBackWhatItWritesAndRefusesOtherFormats) {
  const PcmClip clip{.samples = {0, 1, -1, 32767, -32768, 258}};
  const std::vector<std::uint8_t> bytes = WavFile::Encode(clip);
  const std::string file(bytes.begin(), bytes.end());
  const std::optional<PcmClip> read = WavFile::Decode(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->samples, clip.samples);

  // Each case changes one byte in a fresh copy, so a refusal can only be due to that field. Byte
  // 25 is the second byte of the sample rate: 0xAC44 becomes 0x5644, or 22084.
  struct Case {
    const char* what;
    std::size_t at;  // byte of the header to change
    char value;
  };
  for (const Case& c : {Case{"two channels", 22, 2}, Case{"8-bit", 34, 8}, Case{"another rate", 25, 0x56},
                        Case{"not PCM", 20, 3}, Case{"not RIFF", 0, 'X'}}) {
    SCOPED_TRACE(c.what);
    std::string changed = file;
    changed[c.at] = c.value;
    EXPECT_FALSE(WavFile::Decode(changed));
    EXPECT_FALSE(WavFile::Samples(changed));
  }
  // One sample short: the header still promises 12 bytes of data, but only 10 follow.
  EXPECT_FALSE(WavFile::Decode(file.substr(0, file.size() - 2))) << "cut short";
  EXPECT_FALSE(WavFile::Samples(file.substr(0, file.size() - 2))) << "cut short";
}

// The samples read in place are the decoded ones, where they may be read as samples at all.
TEST(WavFileTest, FindsTheSamplesInPlaceWhereTheyAreAligned) {
  const PcmClip clip{.samples = {0, 1, -1, 32767, -32768, 258}};
  const std::vector<std::uint8_t> bytes = WavFile::Encode(clip);
  // With the buffer aligned for samples, the data at offset 44 is aligned too. Copied one byte
  // further on, it starts at offset 45, an odd address. The size check below leaves room for that
  // extra byte.
  alignas(std::int16_t) char aligned[128];
  ASSERT_LE(bytes.size() + 1, sizeof aligned);
  std::copy(bytes.begin(), bytes.end(), aligned);
  const std::optional<std::span<const std::int16_t>> samples = WavFile::Samples({aligned, bytes.size()});
  ASSERT_TRUE(samples);
  EXPECT_EQ(static_cast<const void*>(samples->data()), aligned + 44) << "not copied";
  EXPECT_EQ(std::vector<std::int16_t>(samples->begin(), samples->end()), clip.samples);
  // Overwrites the bytes `samples` points into, so its contents have to be compared before this.
  std::copy(bytes.begin(), bytes.end(), aligned + 1);
  EXPECT_FALSE(WavFile::Samples({aligned + 1, bytes.size()})) << "at an odd address";
  EXPECT_TRUE(WavFile::Decode({aligned + 1, bytes.size()})) << "decoding copes with any address";
}
