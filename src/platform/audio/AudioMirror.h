#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/audio/VoiceOutput.h"
#include "platform/scene/Handle.h"

namespace engine {

class Runtime;

// Keeps a device's voices in step with the sources' state, once a frame: each source's clip voice
// (started again whenever its play count moves on, changed in place when its volume, pitch or loop
// flag do) and one voice per one-shot, started when the one-shot first appears at its volume times the
// source's and its own pitch, stopped when it is gone. Voices of sources that were destroyed or went
// inactive stop. With every voice busy, a new sound takes the voice of the oldest one-shot, or of the
// oldest clip when nothing else is playing; a clip voice lost that way stays silent until played again.
class AudioMirror {
 public:
  static constexpr std::size_t DEFAULT_VOICE_COUNT = 16;

  explicit AudioMirror(VoiceOutput& output, std::size_t voiceCount = DEFAULT_VOICE_COUNT);

  // `sources`: every source that may sound this frame; inactive or disabled ones are skipped.
  void Sync(const std::vector<SoundSource*>& sources);
  // Mirrors every active source in the runtime's scenes.
  void Sync(const Runtime& runtime);

 private:
  static constexpr std::uint64_t CLIP_VOICE = 0;  // the one-shot id of a source's clip voice

  struct Voice {
    bool used = false;
    Handle<SoundSource> source;  // reads empty once the source is destroyed, though the voice still sounds
    std::uint64_t oneShotId = CLIP_VOICE;
    std::uint64_t startOrder = 0;
    VoiceSettings settings;
  };
  // What has been mirrored of one live source.
  struct Mirrored {
    Handle<SoundSource> source;
    std::uint64_t playCount = 0;      // the last Play acted on
    std::uint64_t lastOneShotId = 0;  // one-shots up to this one have had their voice
  };

  // Frees the voices of the source's clip and one-shots that are no longer sounding.
  void ReleaseEnded(const SoundSource& source);
  void SyncClipVoice(SoundSource& source, Mirrored& mirrored);
  void StartOneShots(SoundSource& source, Mirrored& mirrored);
  std::optional<std::size_t> FindVoice(const SoundSource& source, std::uint64_t oneShotId) const;
  void StartVoice(std::optional<std::size_t> voice, SoundSource& source, std::uint64_t oneShotId,
                  const SoundClip& clip, const VoiceSettings& settings, double offset);
  std::size_t FreeOrStolenVoice() const;
  void StopVoice(std::size_t voice);

  VoiceOutput& output_;
  std::vector<Voice> voices_;
  std::vector<Mirrored> mirrored_;
  std::uint64_t startCount_ = 0;
};

}  // namespace engine
