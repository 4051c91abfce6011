#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/VoiceSettings.h"

namespace engine {

// The sound card's mix: a fixed number of voices, each playing one clip's samples (16-bit mono at
// PcmClip::SAMPLE_RATE) with a gain, a pitch (resampled by linear interpolation) and a loop flag, summed
// into the device's buffer and clipped to the sample range. A voice that reaches the end of a clip it
// does not loop stops. Safe for one thread mixing while another starts, changes and stops voices; the
// samples must outlive their voice.
class VoiceMixer {
 public:
  explicit VoiceMixer(std::size_t voiceCount);

  // Plays `samples` on `voice` from `offset` seconds into them, cutting off what the voice played.
  void Start(std::size_t voice, std::span<const std::int16_t> samples, const VoiceSettings& settings, double offset);
  void Change(std::size_t voice, const VoiceSettings& settings);
  void Stop(std::size_t voice);
  bool Playing(std::size_t voice) const;
  // Fills `out` (mono frames) with the voices' sum, moving each voice on by as many frames.
  void Mix(std::span<std::int16_t> out);

 private:
  struct Voice {
    std::span<const std::int16_t> samples;  // empty when the voice is silent
    VoiceSettings settings;
    double position = 0;  // in samples
  };

  // Adds up to `out.size()` frames of the voice into `out`.
  static void Add(Voice& voice, std::span<float> out);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
};

}  // namespace engine
