/*
 * Answers what a source is playing at a given moment by computing it from stored times, without a
 * per-frame update. The clip voice is a position, the time it was taken and a pitch; a one-shot is
 * a fixed start and end time. Play and PlayOverlapping both refuse while the source is not live,
 * and Disabled ends both kinds of voice.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void SoundSource::SetClip(std::optional<SoundClip> clip) {
  if (clip != clip_) playing_ = false;
  clip_ = std::move(clip);
}

void SoundSource::SetLoop(bool loop) {
  // Settling under the old flag matters: an unlooped clip that has run out can still have playing_
  // set, and turning on the loop first would revive it.
  Settle();
  loop_ = loop;
}

void SoundSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void SoundSource::SetPitch(float pitch) {
  Settle();
  pitch_ = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

void SoundSource::SetPriority(int priority) { priority_ = std::clamp(priority, HIGHEST_PRIORITY, LOWEST_PRIORITY); }

void SoundSource::Play() {
  if (!clip_ || RefuseWhileInactive(*clip_)) return;
  playing_ = true;
  position_ = 0;
  anchorTime_ = Now();
  ++playCount_;
}

void SoundSource::Stop() {
  playing_ = false;
  oneShots_.clear();
}

void SoundSource::PlayOverlapping(const SoundClip& clip, float volume) {
  if (RefuseWhileInactive(clip)) return;
  OneShots();  // drop the expired ones first, so the list never outgrows what is sounding
  const double now = Now();
  OneShot shot{.id = nextOneShotId_++,
               .clip = clip,
               .volume = std::clamp(volume, 0.0f, 1.0f),
               .pitch = pitch_,
               .startTime = now,
               .endTime = now + static_cast<double>(clip.duration) / pitch_};
  // The history copies the shot before the next line moves from it.
  history_.Record(shot);
  oneShots_.push_back(std::move(shot));
}

bool SoundSource::IsPlaying() const {
  if (!playing_) return false;
  return loop_ || ElapsedPosition(Now()) < clip_->duration;
}

double SoundSource::PlaybackPosition() const {
  if (!IsPlaying()) return 0;
  const double elapsed = ElapsedPosition(Now());
  const double length = clip_->duration;
  if (!loop_) return elapsed;
  // fmod by zero would yield NaN, so a looping clip of zero length reports 0.
  return length > 0 ? std::fmod(elapsed, length) : 0;
}

const std::vector<OneShot>& SoundSource::OneShots() const {
  const double now = Now();
  std::erase_if(oneShots_, [now](const OneShot& shot) { return shot.endTime <= now; });
  return oneShots_;
}

void SoundSource::Enabled() {
  if (playsWhenEnabled_ && clip_) Play();
}

void SoundSource::Disabled() { Stop(); }

double SoundSource::Now() const { return GetRuntime().Time().realTime; }

double SoundSource::ElapsedPosition(double now) const { return position_ + (now - anchorTime_) * pitch_; }

void SoundSource::Settle() {
  if (!playing_) return;
  playing_ = IsPlaying();
  // Must run before the anchor moves, since it measures from the old one: looped, 6 seconds into a
  // 4-second clip, it stores 2.
  position_ = PlaybackPosition();
  anchorTime_ = Now();
}

bool SoundSource::RefuseWhileInactive(const SoundClip& clip) const {
  if (IsLive()) return false;
  Log::Error("Can't play \"" + clip.name + "\": the sound source on \"" + Object().Name() + "\" is inactive");
  return true;
}

}  // namespace engine
