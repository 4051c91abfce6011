/*
 * Mixes a fixed set of voices into 16-bit mono output. Start, Change and Stop edit a voice's slot
 * under the mutex that Mix holds for a whole buffer, so a change lands between two buffers. An
 * empty sample span marks a silent voice. Voice numbers index the vector unchecked, so callers
 * must stay below the constructor's count.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/audio/synth/PcmClip.h"

namespace engine {

namespace {

// Frames mixed at a time, in a buffer on the stack: the audio thread allocates nothing.
constexpr std::size_t CHUNK_FRAMES = 256;

}  // namespace

VoiceMixer::VoiceMixer(std::size_t voiceCount) : voices_(voiceCount) {}

void VoiceMixer::Start(std::size_t voice, std::span<const std::int16_t> samples, const VoiceSettings& settings,
                       double offset) {
  // From the nearest sample, so that an offset of whole samples starts on one.
  double position = std::round(std::max(0.0, offset) * PcmClip::SAMPLE_RATE);
  const auto length = static_cast<double>(samples.size());
  // An offset of 2.5 s into a looping 1 s clip gives 110250, wrapped to sample 22050. The length
  // test avoids fmod by zero, which is NaN.
  if (settings.loop && length > 0) position = std::fmod(position, length);
  const std::scoped_lock lock(mutex_);
  // An offset at or past the end leaves the voice silent, which keeps position below the length,
  // as Add needs to index the samples.
  voices_[voice] = position < length ? Voice{samples, settings, position} : Voice{};
}

void VoiceMixer::Change(std::size_t voice, const VoiceSettings& settings) {
  const std::scoped_lock lock(mutex_);
  voices_[voice].settings = settings;
}

void VoiceMixer::Stop(std::size_t voice) {
  const std::scoped_lock lock(mutex_);
  voices_[voice] = {};
}

bool VoiceMixer::Playing(std::size_t voice) const {
  const std::scoped_lock lock(mutex_);
  return !voices_[voice].samples.empty();
}

void VoiceMixer::Mix(std::span<std::int16_t> out) {
  constexpr float LOWEST = std::numeric_limits<std::int16_t>::min();
  constexpr float HIGHEST = std::numeric_limits<std::int16_t>::max();
  std::array<float, CHUNK_FRAMES> sum;
  const std::scoped_lock lock(mutex_);
  for (std::size_t done = 0; done < out.size(); done += CHUNK_FRAMES) {
    const std::span<float> chunk(sum.data(), std::min(CHUNK_FRAMES, out.size() - done));
    std::fill(chunk.begin(), chunk.end(), 0.0f);
    for (Voice& voice : voices_) Add(voice, chunk);
    for (std::size_t i = 0; i < chunk.size(); ++i) {
      // Clamped after summing and before the cast: two voices at 20000 add up to 40000 and come
      // out as 32767 instead of wrapping.
      out[done + i] = static_cast<std::int16_t>(std::lround(std::clamp(chunk[i], LOWEST, HIGHEST)));
    }
  }
}

void VoiceMixer::Add(Voice& voice, std::span<float> out) {
  const std::span<const std::int16_t> samples = voice.samples;
  const std::size_t length = samples.size();
  const auto end = static_cast<double>(length);
  const VoiceSettings& settings = voice.settings;
  // A negative pitch counts as 0, so the position never runs backwards out of the clip.
  const double step = std::max(0.0f, settings.pitch);
  if (length == 0) return;
  for (float& frame : out) {
    const auto at = static_cast<std::size_t>(voice.position);
    const auto fraction = static_cast<float>(voice.position - static_cast<double>(at));
    // Past the last sample a looping clip leads into its first; one that ends holds its last.
    const std::size_t next = at + 1 < length ? at + 1 : (settings.loop ? 0 : at);
    // At position 10.25 this is three quarters of sample 10 and one quarter of sample 11.
    const float sample = samples[at] + (samples[next] - samples[at]) * fraction;
    frame += sample * settings.gain;
    voice.position += step;
    if (voice.position >= end) {
      if (!settings.loop) {
        voice = {};
        // Without leaving here, the loop would play the local span again from position 0.
        return;
      }
      // Keeps the overshoot so the loop stays in time: in a clip of 100 samples, 101.5 becomes
      // 1.5.
      voice.position = std::fmod(voice.position, end);
    }
  }
}

}  // namespace engine
