/*
 * Tracks one clip voice and a list of overlapping one-shots as plain state timed by the runtime's
 * real-time clock. Nothing ticks: Play stores a start time, and IsPlaying and PlaybackPosition
 * work out the rest from position_, anchorTime_ and pitch_ when asked. SetLoop and SetPitch, which
 * alter that sum, call Settle first, while one-shots carry their own end time and drop out when
 * the list is next read.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void AudioSource::SetClip(std::optional<AudioClip> clip) {
  // Clearing playing_ here keeps the rule that a playing voice has a clip, which IsPlaying relies
  // on when it dereferences clip_.
  if (clip != clip_) playing_ = false;
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  Settle();
  loop_ = loop;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) {
  // Without this, the new pitch would also apply to time already played: 4 seconds in at pitch 1,
  // a change to 2 would jump to 8.
  Settle();
  pitch_ = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, HIGHEST_PRIORITY, LOWEST_PRIORITY); }

void AudioSource::Play() {
  if (!clip_ || RefuseWhileInactive(*clip_)) return;
  playing_ = true;
  position_ = 0;
  anchorTime_ = Now();
  ++playCount_;
}

void AudioSource::Stop() {
  playing_ = false;
  oneShots_.clear();
}

void AudioSource::PlayOverlapping(const AudioClip& clip, float volume) {
  if (RefuseWhileInactive(clip)) return;
  OneShots();  // drop the expired ones first, so the list never outgrows what is sounding
  const double now = Now();
  OneShot shot{.id = nextOneShotId_++,
               .clip = clip,
               .volume = std::clamp(volume, 0.0f, 1.0f),
               .pitch = pitch_,
               .startTime = now,
               .endTime = now + static_cast<double>(clip.duration) / pitch_};
  history_.Record(shot);
  oneShots_.push_back(std::move(shot));
}

bool AudioSource::IsPlaying() const {
  if (!playing_) return false;
  return loop_ || ElapsedPosition(Now()) < clip_->duration;
}

double AudioSource::PlaybackPosition() const {
  if (!IsPlaying()) return 0;
  const double elapsed = ElapsedPosition(Now());
  const double length = clip_->duration;
  if (!loop_) return elapsed;
  return length > 0 ? std::fmod(elapsed, length) : 0;
}

const std::vector<OneShot>& AudioSource::OneShots() const {
  const double now = Now();
  // A const read still edits the list, so a reference returned earlier sees entries vanish.
  std::erase_if(oneShots_, [now](const OneShot& shot) { return shot.endTime <= now; });
  return oneShots_;
}

void AudioSource::Enabled() {
  if (playsWhenEnabled_ && clip_) Play();
}

void AudioSource::Disabled() { Stop(); }

double AudioSource::Now() const { return GetRuntime().Time().realTime; }

double AudioSource::ElapsedPosition(double now) const { return position_ + (now - anchorTime_) * pitch_; }

void AudioSource::Settle() {
  if (!playing_) return;
  playing_ = IsPlaying();
  position_ = PlaybackPosition();
  anchorTime_ = Now();
}

bool AudioSource::RefuseWhileInactive(const AudioClip& clip) const {
  if (IsLive()) return false;
  Log::Error("Can't play \"" + clip.name + "\": the sound source on \"" + Object().Name() + "\" is inactive");
  return true;
}

}  // namespace engine
