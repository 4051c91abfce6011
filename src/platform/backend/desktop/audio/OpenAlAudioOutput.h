#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioMirror.h"
#include "platform/audio/VoiceOutput.h"
#include "platform/audio/synth/ClipBank.h"
#include "platform/audio/synth/PcmClip.h"

namespace engine {

class Runtime;

// The speakers: plays what the runtime's sound sources hold, through OpenAL, with a fixed pool of
// voices. Clip samples come from the clips the build baked (ClipBank), read once per clip name on first
// use. Without a sound device (a build machine, a virtual display) it says so once in the log and stays
// silent.
class OpenAlAudioOutput final : private VoiceOutput {
 public:
  // `clipFolder` holds the baked clips.
  explicit OpenAlAudioOutput(std::filesystem::path clipFolder,
                             std::size_t voiceCount = AudioMirror::DEFAULT_VOICE_COUNT);
  ~OpenAlAudioOutput() override;
  OpenAlAudioOutput(const OpenAlAudioOutput&) = delete;
  OpenAlAudioOutput& operator=(const OpenAlAudioOutput&) = delete;

  bool HasDevice() const { return context_ != nullptr; }
  // Starts reading these clips' samples on a worker thread, so that the frame which first plays one
  // need not wait for it.
  void Preload(std::vector<SoundClip> clips);
  // Adds a draw hook that mirrors the runtime's sources every frame; it ends with the output.
  void Install(Runtime& runtime);
  // Brings the device in line with the sources; the draw hook calls it once a frame.
  void Mirror(const Runtime& runtime);

 private:
  void Start(std::size_t voice, const SoundClip& clip, const VoiceSettings& settings, double offset) override;
  void Change(std::size_t voice, const VoiceSettings& settings) override;
  void Stop(std::size_t voice) override;

  using Made = std::vector<std::pair<SoundClip, std::optional<PcmClip>>>;

  // The buffer holding `clip`'s samples, made on first use; 0 when the clip has none (logged once).
  ALuint BufferFor(const SoundClip& clip);
  ALuint MakeBuffer(const SoundClip& clip, const std::optional<PcmClip>& pcm);
  // Waits for a preload under way and keeps what it made.
  void CollectPreload();
  void Close();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::vector<ALuint> sources_;
  std::map<std::string, ALuint, std::less<>> buffers_;
  ClipBank bank_;
  std::future<Made> preload_;
  AudioMirror mirror_;
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

}  // namespace engine
