#pragma once

#include <array>

#include "audio/SFX.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

// The game-wide sound player: the music on the source already on its object, and every effect as a
// one-shot on a second source it adds, so effects overlap. One lives for the whole run; a later copy
// destroys itself without touching the music.
class AudioManager : public engine::Component {
 public:
  static inline AudioManager* instance = nullptr;

  std::array<engine::SoundClip, SFX_COUNT> clip;  // indexed by SFX, set in the scene
  engine::Handle<engine::SoundSource> musicSource;
  engine::Handle<engine::SoundSource> sfxSource;
  float pitchSlow = 0;  // lowers the tick sound's pitch during an hourglass
  bool isFirstTime = false;  // set when the player is created; the main menu reads and clears it

  void PlayButtonSFX();
  void PlayIslandSFX();
  void PlayVictorySFX();
  void PlayGameoverSFX();
  void PlayMovementSFX();
  void PlaySharkSFX();
  void PlayBonusSFX();
  void PlayWheel();
  void PlayPopupWheel();
  void PlayShore();

  // One-shots on the effects source at its present pitch (for scene bindings).
  void PlaySFX(const engine::SoundClip& sound);
  void PlaySFX(const engine::SoundClip& sound, float volume);
  void PlaySFX(int index);  // an index outside the clips throws std::out_of_range

  // Stops the effects source and every effect sounding on it.
  void ResetSFX();
  // Sets the effects pitch back to 1 and stops the music.
  void StopMusic();
  // Starts the music from the beginning of its clip.
  void PlayMenuMusic();

 protected:
  void Started() override;
  void Destroyed() override;

 private:
  void PlayNamed(SFX sfx, float pitch);
};

}  // namespace brinewick
