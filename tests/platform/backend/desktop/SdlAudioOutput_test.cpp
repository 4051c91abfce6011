#include "platform/backend/desktop/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/audio/synth/ClipBank.h"
#include "platform/audio/synth/WavFile.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/log/Log.h"
#include "shell/AppShell.h"
#include "support/ScratchFolder.h"

namespace {

using engine::ClipBank;
using engine::Log;
using engine::LogLevel;
using engine::SdlAudioOutput;

// The clips these tests play are baked by hand; none has a recipe.
const engine::ClipSynthesizer NO_RECIPES({}, 1);

// Sets SDL's audio environment for one test and clears it after.
class AudioEnvironment {
 public:
  AudioEnvironment(const std::string& driver, const std::string& diskFile = "") {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    if (!diskFile.empty()) setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
  }
  ~AudioEnvironment() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  AudioEnvironment(const AudioEnvironment&) = delete;
  AudioEnvironment& operator=(const AudioEnvironment&) = delete;
};

std::size_t DeviceErrors() {
  return static_cast<std::size_t>(std::count_if(Log::Lines().begin(), Log::Lines().end(), [](const auto& line) {
    return line.level == LogLevel::ERROR && line.text.find("No sound device") != std::string::npos;
  }));
}

TEST(SdlAudioOutput, OpensADeviceWhereThereIsOneAndOtherwiseSaysSoOnceAndStaysSilent) {
  Log::SetEcho(false);
  struct Case {
    const char* driver;
    bool device;
  };
  for (const Case& c : {Case{"dummy", true}, Case{"no_such_driver", false}}) {
    SCOPED_TRACE(c.driver);
    const AudioEnvironment environment(c.driver);
    engine::HeadlessRuntime runtime;
    Log::Clear();
    SdlAudioOutput output(testsupport::ScratchFolder().Path(), NO_RECIPES);
    output.Install(runtime);
    EXPECT_EQ(output.HasDevice(), c.device);
    EXPECT_EQ(DeviceErrors(), c.device ? 0u : 1u);
    runtime.CreateObject("speaker").AddComponent<engine::SoundSource>().PlayOverlapping({"beep", 0.1f});
    runtime.StepFrames(3, 0.1f);  // mirrored, or not, without a word more
    EXPECT_EQ(DeviceErrors(), c.device ? 0u : 1u);
  }
}

// Through SDL's disk driver, which writes what it is given (16-bit mono samples) to a file: a baked clip
// played by a source comes out whole, sample for sample, from the file it was mapped from.
TEST(SdlAudioOutput, PlaysABakedClipThroughTheDevice) {
  testsupport::ScratchFolder folder;
  const engine::PcmClip clip{.samples = std::vector<std::int16_t>(2000, 1234)};
  const std::vector<std::uint8_t> wave = engine::WavFile::Encode(clip);
  std::ofstream(ClipBank::FileOf(folder.Path(), {"beep"}), std::ios::binary)
      .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
  std::ofstream(ClipBank::ListOf(folder.Path())) << NO_RECIPES.Stamp() << "\n";
  const std::filesystem::path heard = folder.Path() / "heard.raw";
  {
    const AudioEnvironment environment("disk", heard.string());
    engine::HeadlessRuntime runtime;
    SdlAudioOutput output(folder.Path(), NO_RECIPES);
    ASSERT_TRUE(output.HasDevice());
    output.Preload({{"beep", 0.05f}});
    output.Install(runtime);
    runtime.CreateObject("speaker").AddComponent<engine::SoundSource>().PlayOverlapping({"beep", 0.05f});
    runtime.StepFrames(1, 0.01f);
    // The disk driver takes buffers at the sound card's pace: a few of them hold the clip.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  std::ifstream file(heard, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  ASSERT_GT(samples.size(), clip.samples.size());
  // The clip's samples in one run, and silence around them.
  const auto first = std::find(samples.begin(), samples.end(), 1234);
  ASSERT_NE(first, samples.end());
  EXPECT_EQ(std::count(samples.begin(), samples.end(), 1234), 2000);
  EXPECT_TRUE(std::all_of(first, first + 2000, [](std::int16_t s) { return s == 1234; }));
  EXPECT_EQ(std::count(samples.begin(), samples.end(), 0), static_cast<std::ptrdiff_t>(samples.size()) - 2000);
}

// The desktop pauses its sound device with the game, through the shell's pause path (the window's
// minimize): the disk driver, which goes on taking buffers at the sound card's pace, records silence
// while paused, and the clip goes on where it was once the window is back.
TEST(SdlAudioOutput, IsSilentWhileTheWindowIsMinimizedAndPlaysOnAfter) {
  testsupport::ScratchFolder folder;
  constexpr std::int16_t LEVEL = 2345;
  const engine::PcmClip clip{.samples = std::vector<std::int16_t>(44100 * 3, LEVEL)};  // three seconds
  const std::vector<std::uint8_t> wave = engine::WavFile::Encode(clip);
  std::ofstream(ClipBank::FileOf(folder.Path(), {"hum"}), std::ios::binary)
      .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
  std::ofstream(ClipBank::ListOf(folder.Path())) << NO_RECIPES.Stamp() << "\n";
  const std::filesystem::path heard = folder.Path() / "heard.raw";
  const auto bytesHeard = [&heard] { return static_cast<std::size_t>(std::filesystem::file_size(heard)); };
  const auto wait = [](int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); };
  std::size_t pausedFrom = 0;
  std::size_t pausedTo = 0;
  {
    const AudioEnvironment environment("disk", heard.string());
    engine::HeadlessRuntime runtime;
    engine::HeadlessWindow window(540, 960);
    SdlAudioOutput output(folder.Path(), NO_RECIPES);
    ASSERT_TRUE(output.HasDevice());
    output.Preload({{"hum", 0.05f}});
    output.Install(runtime);
    brinewick::AppShell shell(runtime, window, {.fixedStep = true}, 1, [&output](bool paused) { output.SetPaused(paused); });
    runtime.CreateObject("speaker").AddComponent<engine::SoundSource>().PlayOverlapping({"hum", 0.05f});
    shell.Step(0);
    wait(300);
    window.Minimize(true);
    wait(150);  // what was already in the driver's buffers has gone out
    pausedFrom = bytesHeard();
    wait(500);
    pausedTo = bytesHeard();
    window.Minimize(false);
    shell.Step(0);
    wait(300);
  }
  std::ifstream file(heard, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  ASSERT_GT(pausedTo, pausedFrom + 8192) << "the paused device still takes buffers";
  const auto at = [&samples](std::size_t byte) { return samples.begin() + static_cast<std::ptrdiff_t>(byte / 2); };
  ASSERT_LE(pausedTo / 2, samples.size());
  EXPECT_TRUE(std::all_of(at(pausedFrom), at(pausedTo), [](std::int16_t s) { return s == 0; }))
      << std::count(at(pausedFrom), at(pausedTo), LEVEL) << " samples of the clip played while minimized";
  EXPECT_GT(std::count(samples.begin(), at(pausedFrom), LEVEL), 0) << "the clip played before";
  EXPECT_GT(std::count(at(pausedTo), samples.end(), LEVEL), 0) << "the clip plays on after";
}

}  // namespace
