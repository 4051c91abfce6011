#pragma once

#include <SDL.h>

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioMirror.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/audio/VoiceOutput.h"
#include "platform/audio/synth/ClipBank.h"
#include "platform/audio/synth/ClipSamples.h"
#include "platform/audio/synth/ClipSynthesizer.h"

namespace engine {

class Runtime;

// The speakers: plays what the runtime's sound sources hold through an SDL audio device, whose callback
// mixes a fixed pool of voices (VoiceMixer). Clip samples come from the clips the build baked (ClipBank),
// mapped from their files once per clip name on first use, or made from the game's recipes where a clip
// was not baked. Without a sound device (a build machine, a
// virtual display) it says so once in the log and stays silent.
class SdlAudioOutput final : private VoiceOutput {
 public:
  // Frames per device buffer: about 23 ms at 44.1 kHz.
  static constexpr int BUFFER_FRAMES = 1024;

  // `clipFolder` holds the clips `synthesizer` baked.
  SdlAudioOutput(std::filesystem::path clipFolder, ClipSynthesizer synthesizer,
                 std::size_t voiceCount = AudioMirror::DEFAULT_VOICE_COUNT);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool HasDevice() const { return device_ != 0; }
  // A paused device plays silence, keeping every voice where it was, until resumed.
  void SetPaused(bool paused);
  // Starts mapping these clips' samples on a worker thread, so that the frame which first plays one
  // need not wait for it.
  void Preload(std::vector<SoundClip> clips);
  // Adds a draw hook that mirrors the runtime's sources every frame; it ends with the output.
  void Install(Runtime& runtime);
  // Brings the voices in line with the sources; the draw hook calls it once a frame.
  void Mirror(const Runtime& runtime);

 private:
  void Start(std::size_t voice, const SoundClip& clip, const VoiceSettings& settings, double offset) override;
  void Change(std::size_t voice, const VoiceSettings& settings) override;
  void Stop(std::size_t voice) override;

  using Made = std::vector<std::pair<SoundClip, std::optional<ClipSamples>>>;

  static void SDLCALL Fill(void* output, Uint8* stream, int bytes);
  // The samples of `clip`, found on first use; null when the clip has none (logged once).
  const ClipSamples* SamplesFor(const SoundClip& clip);
  void Keep(const SoundClip& clip, std::optional<ClipSamples> samples);
  // Waits for a preload under way and keeps what it made.
  void CollectPreload();
  void Close();

  ClipBank bank_;
  std::map<std::string, std::optional<ClipSamples>, std::less<>> clips_;  // nodes stay put while voices play them
  std::future<Made> preload_;
  VoiceMixer mixer_;
  AudioMirror mirror_;
  bool audioStarted_ = false;  // SDL's audio subsystem is ours to quit
  SDL_AudioDeviceID device_ = 0;
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

}  // namespace engine
