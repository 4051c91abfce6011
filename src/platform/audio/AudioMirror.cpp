/*
 * Compares the sources' state with what was last sent to the output and sends only the
 * differences. Slot i of voices_ stands for voice i of the output, so the two are changed
 * together. mirrored_ remembers, for each live source, which plays and one-shots have been dealt
 * with. A sync first frees the voices of lost sources and ended sounds, then starts or adjusts
 * clips and starts new one-shots.
 */
#include "platform/audio/AudioMirror.h"

#include <algorithm>

#include "platform/loop/Runtime.h"

namespace engine {

namespace {

// An emptied handle gives null, which counts as not listed.
bool Listed(const std::vector<SoundSource*>& live, const SoundSource* source) {
  return source && std::find(live.begin(), live.end(), source) != live.end();
}

}  // namespace

AudioMirror::AudioMirror(VoiceOutput& output, std::size_t voiceCount) : output_(output), voices_(voiceCount) {}

void AudioMirror::Sync(const Runtime& runtime) { Sync(runtime.FindComponentsInScene<SoundSource>()); }

void AudioMirror::Sync(const std::vector<SoundSource*>& sources) {
  std::vector<SoundSource*> live;
  for (SoundSource* source : sources) {
    if (source->IsLive()) live.push_back(source);
  }
  // A handle reads empty once its source is destroyed, so a new source at the same address is a stranger.
  for (std::size_t voice = 0; voice < voices_.size(); ++voice) {
    if (voices_[voice].used && !Listed(live, voices_[voice].source.Get())) StopVoice(voice);
  }
  // A source that goes inactive loses its record too. When it returns, its play count is compared
  // with 0 again, so a clip still playing then gets a new voice at its current position.
  std::erase_if(mirrored_, [&](const Mirrored& mirrored) { return !Listed(live, mirrored.source.Get()); });

  // Everything that has ended lets go of its voice before anything new looks for one.
  for (SoundSource* source : live) ReleaseEnded(*source);
  for (SoundSource* source : live) {
    auto found = std::find_if(mirrored_.begin(), mirrored_.end(),
                              [source](const Mirrored& mirrored) { return mirrored.source.Get() == source; });
    if (found == mirrored_.end()) {
      mirrored_.push_back({.source = HandleOf(*source)});
      // push_back may move the vector's storage, so the iterator is taken again.
      found = std::prev(mirrored_.end());
    }
    SyncClipVoice(*source, *found);
    StartOneShots(*source, *found);
  }
}

void AudioMirror::ReleaseEnded(const SoundSource& source) {
  const bool clipPlaying = source.IsPlaying();
  const std::vector<OneShot>& shots = source.OneShots();
  for (std::size_t voice = 0; voice < voices_.size(); ++voice) {
    const Voice& playing = voices_[voice];
    if (!playing.used || playing.source != &source) continue;
    // A clip voice follows IsPlaying; a one-shot's voice lasts as long as its id is in the
    // source's list.
    const bool sounding =
        playing.oneShotId == CLIP_VOICE
            ? clipPlaying
            : std::any_of(shots.begin(), shots.end(), [&](const OneShot& shot) { return shot.id == playing.oneShotId; });
    if (!sounding) StopVoice(voice);
  }
}

void AudioMirror::SyncClipVoice(SoundSource& source, Mirrored& mirrored) {
  if (!source.IsPlaying()) return;
  const std::optional<std::size_t> voice = FindVoice(source, CLIP_VOICE);
  const VoiceSettings settings{.gain = source.Volume(), .pitch = source.Pitch(), .loop = source.Loop()};
  // The count is recorded even if the voice is stolen later, so a lost clip is not restarted on
  // the next sync. A replay reuses the clip's voice if it still has one.
  if (source.PlayCount() != mirrored.playCount) {
    mirrored.playCount = source.PlayCount();
    StartVoice(voice, source, CLIP_VOICE, *source.Clip(), settings, source.PlaybackPosition());
  } else if (voice && voices_[*voice].settings != settings) {
    voices_[*voice].settings = settings;
    output_.Change(*voice, settings);
  }
}

void AudioMirror::StartOneShots(SoundSource& source, Mirrored& mirrored) {
  for (const OneShot& shot : source.OneShots()) {
    // This relies on ids above 0 that rise along the list. With 4 as the last one handled, a list
    // of 3, 5, 6 starts 5 and 6.
    if (shot.id <= mirrored.lastOneShotId) continue;
    mirrored.lastOneShotId = shot.id;
    // A shot at 0.5 from a source at 0.8 plays at 0.4. The gain is fixed here; later changes to
    // the source's volume reach only its clip voice.
    StartVoice(std::nullopt, source, shot.id, shot.clip,
               {.gain = shot.volume * source.Volume(), .pitch = shot.pitch, .loop = false}, 0);
  }
}

std::optional<std::size_t> AudioMirror::FindVoice(const SoundSource& source, std::uint64_t oneShotId) const {
  for (std::size_t voice = 0; voice < voices_.size(); ++voice) {
    if (voices_[voice].used && voices_[voice].source == &source && voices_[voice].oneShotId == oneShotId) return voice;
  }
  return std::nullopt;
}

void AudioMirror::StartVoice(std::optional<std::size_t> voice, SoundSource& source, std::uint64_t oneShotId,
                             const SoundClip& clip, const VoiceSettings& settings, double offset) {
  // With no voices FreeOrStolenVoice would return 0, an index outside the empty vector.
  if (voices_.empty()) return;
  const std::size_t chosen = voice ? *voice : FreeOrStolenVoice();
  voices_[chosen] = {.used = true,
                     .source = HandleOf(source), .oneShotId = oneShotId, .startOrder = ++startCount_,
                     .settings = settings};
  output_.Start(chosen, clip, settings, offset);
}

// A free voice wins at once. Otherwise the lowest start order decides, one-shots before clips:
// with a clip started 1st and one-shots 2nd and 3rd, the 2nd one's voice is taken.
std::size_t AudioMirror::FreeOrStolenVoice() const {
  std::optional<std::size_t> oldestOneShot;
  std::size_t oldest = 0;
  for (std::size_t voice = 0; voice < voices_.size(); ++voice) {
    const Voice& candidate = voices_[voice];
    if (!candidate.used) return voice;
    if (candidate.startOrder < voices_[oldest].startOrder) oldest = voice;
    if (candidate.oneShotId != CLIP_VOICE &&
        (!oldestOneShot || candidate.startOrder < voices_[*oldestOneShot].startOrder)) {
      oldestOneShot = voice;
    }
  }
  return oldestOneShot.value_or(oldest);
}

void AudioMirror::StopVoice(std::size_t voice) {
  // Resetting the slot also empties its handle, so FindVoice and ReleaseEnded pass over it.
  voices_[voice] = Voice{};
  output_.Stop(voice);
}

}  // namespace engine
