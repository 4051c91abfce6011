#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/audio/OneShot.h"
#include "platform/audio/OneShotHistory.h"
#include "platform/audio/RollOff.h"
#include "platform/scene/Component.h"

namespace engine {

// A sound emitter on a scene object: one clip voice (Play/Stop, optionally looping) plus any number of
// overlapping one-shots. This is the state the output backend mirrors each frame.
//
// Playback runs on the runtime's real-time clock, not game time: the speakers do not slow down with the
// time scale, and a paused game (time scale 0) keeps its sounds going, so the state matches what is
// heard. A one-shot ends clip length / pitch seconds after it started; an unlooped clip voice ends when
// its position reaches the clip's length. Expired voices are dropped whenever the state is read or
// changed, so nothing grows while a source plays for hours.
//
// A source that is not active and enabled plays nothing: becoming inactive stops it, and becoming
// active again replays its clip when PlaysWhenEnabled is set.
class SoundSource : public Component {
 public:
  static constexpr float MIN_PITCH = 0.01f;
  static constexpr float MAX_PITCH = 3.0f;
  static constexpr int HIGHEST_PRIORITY = 0;
  static constexpr int LOWEST_PRIORITY = 256;

  const std::optional<SoundClip>& Clip() const { return clip_; }
  // Changing the clip stops the clip voice (one-shots go on).
  void SetClip(std::optional<SoundClip> clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float Pitch() const { return pitch_; }
  // Clamped to MIN_PITCH..MAX_PITCH. Applies to the clip voice at once and to one-shots played later.
  void SetPitch(float pitch);
  int Priority() const { return priority_; }
  void SetPriority(int priority);  // 0 (highest) to 256, clamped
  RollOff RollOffMode() const { return rollOff_; }
  void SetRollOffMode(RollOff rollOff) { rollOff_ = rollOff; }
  bool PlaysWhenEnabled() const { return playsWhenEnabled_; }
  void SetPlaysWhenEnabled(bool playsWhenEnabled) { playsWhenEnabled_ = playsWhenEnabled; }

  // Starts the clip from its beginning, restarting it if it is playing. Without a clip, nothing.
  void Play();
  // Ends the clip voice and every one-shot.
  void Stop();
  // Plays `clip` once over whatever is sounding, at `volume` (0..1) times the source's volume and the
  // source's present pitch.
  void PlayOverlapping(const SoundClip& clip, float volume = 1);

  // Whether the clip voice is sounding; one-shots do not count.
  bool IsPlaying() const;
  // Seconds into the clip of the clip voice (within the clip when looping); 0 when it is not playing.
  double PlaybackPosition() const;
  // How many times Play has started the clip: a change tells the backend to rewind.
  std::uint64_t PlayCount() const { return playCount_; }
  // The one-shots sounding now, oldest first.
  const std::vector<OneShot>& OneShots() const;
  const OneShotHistory& History() const { return history_; }

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  double Now() const;
  // Clip seconds played since the last anchor, unwrapped; only meaningful while playing_.
  double ElapsedPosition(double now) const;
  // Folds the time played so far into the stored position, so a new pitch or loop flag counts from now.
  void Settle();
  bool RefuseWhileInactive(const SoundClip& clip) const;

  std::optional<SoundClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  int priority_ = 128;
  RollOff rollOff_ = RollOff::LOGARITHMIC;
  bool playsWhenEnabled_ = true;

  bool playing_ = false;
  double position_ = 0;    // clip seconds at anchorTime_
  double anchorTime_ = 0;  // real time of the last Play or Settle
  std::uint64_t playCount_ = 0;

  mutable std::vector<OneShot> oneShots_;  // pruned of expired ones on every read
  std::uint64_t nextOneShotId_ = 1;
  OneShotHistory history_;
};

}  // namespace engine
