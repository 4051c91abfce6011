#pragma once

#include <cstddef>

#include "platform/audio/SoundClip.h"
#include "platform/audio/VoiceSettings.h"

namespace engine {

// A sound device as the mirror drives it: a fixed number of voices, numbered from 0, each playing one
// clip at a time.
class VoiceOutput {
 public:
  virtual ~VoiceOutput() = default;

  // Plays `clip` on `voice` from `offset` seconds into it, cutting off whatever the voice played before.
  virtual void Start(std::size_t voice, const SoundClip& clip, const VoiceSettings& settings, double offset) = 0;
  virtual void Change(std::size_t voice, const VoiceSettings& settings) = 0;
  virtual void Stop(std::size_t voice) = 0;
};

}  // namespace engine
