/*
 * Plays the music and the effects from one object that outlives scene loads. The first copy to
 * start becomes the shared instance, keeps its existing source for music and adds a second for
 * effects; later copies stop their sources and are destroyed. Named effects look up their volume
 * and cut-off rule by SFX, set the pitch and play over one another, while the PlaySFX overloads
 * bypass that table. Effects need Started to have run first, as it creates their source.
 */
#include "audio/AudioManager.h"

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {
namespace {

struct EffectRule {
  float volume;
  bool stopsFirst;  // cuts off the effects still sounding
};

// Indexed by SFX.
constexpr std::array<EffectRule, SFX_COUNT> EFFECT_RULES{{
    {1.0f, false},  // DEFAULTBUTTON
    {1.0f, false},  // ISLANDBUTTON
    {0.4f, true},   // VICTORY
    {0.6f, true},   // GAMEOVER
    {0.8f, false},  // MOVEMENT
    {0.8f, false},  // SHARK
    {0.7f, false},  // BONUS
    {1.0f, false},  // WHEEL
    {0.9f, false},  // POPUPWHEEL
    {1.0f, false},  // SHORE
}};

}  // namespace

void AudioManager::Started() {
  if (instance) {
    // The copy's own music started when it was enabled; silence it so only the first player is ever heard.
    for (const auto& component : Object().Components()) {
      if (component->Is<engine::SoundSource>()) static_cast<engine::SoundSource&>(*component).Stop();
    }
    GetRuntime().Destroy(Object());
    return;
  }
  instance = this;
  // Looked up before the effects source is added, or an object without music could take that one
  // for its music.
  if (auto* music = FindComponent<engine::SoundSource>()) {
    musicSource = engine::HandleOf(*music);
  } else {
    engine::Log::Error("The sound player on \"" + Object().Name() + "\" has no music source");
  }
  engine::SoundSource& effects = Object().AddComponent<engine::SoundSource>();
  effects.SetPlaysWhenEnabled(false);
  effects.SetPriority(engine::SoundSource::HIGHEST_PRIORITY);
  effects.SetRollOffMode(engine::RollOff::LINEAR);
  sfxSource = engine::HandleOf(effects);
  GetRuntime().KeepAcrossLoads(Object());
  isFirstTime = true;
}

void AudioManager::Destroyed() {
  // A discarded copy must not clear the pointer to the surviving player.
  if (instance == this) instance = nullptr;
}

void AudioManager::PlayNamed(SFX sfx, float pitch) {
  const auto index = static_cast<std::size_t>(sfx);
  if (EFFECT_RULES[index].stopsFirst) sfxSource->Stop();
  // The pitch stays on the shared source, so a later PlaySFX inherits it.
  sfxSource->SetPitch(pitch);
  sfxSource->PlayOverlapping(clip[index], EFFECT_RULES[index].volume);
}

void AudioManager::PlayButtonSFX() { PlayNamed(SFX::DEFAULTBUTTON, 1); }
void AudioManager::PlayIslandSFX() { PlayNamed(SFX::ISLANDBUTTON, 1); }
void AudioManager::PlayVictorySFX() { PlayNamed(SFX::VICTORY, 1); }
void AudioManager::PlayGameoverSFX() { PlayNamed(SFX::GAMEOVER, 1); }
// A pitchSlow of 0.25 plays the tick at pitch 0.75.
void AudioManager::PlayMovementSFX() { PlayNamed(SFX::MOVEMENT, 1 - pitchSlow); }
void AudioManager::PlaySharkSFX() { PlayNamed(SFX::SHARK, 1); }
void AudioManager::PlayBonusSFX() { PlayNamed(SFX::BONUS, 1); }
void AudioManager::PlayWheel() { PlayNamed(SFX::WHEEL, 1); }
void AudioManager::PlayPopupWheel() { PlayNamed(SFX::POPUPWHEEL, 1); }
void AudioManager::PlayShore() { PlayNamed(SFX::SHORE, 1); }

void AudioManager::PlaySFX(const engine::SoundClip& sound) { PlaySFX(sound, 1); }

void AudioManager::PlaySFX(const engine::SoundClip& sound, float volume) { sfxSource->PlayOverlapping(sound, volume); }

// A negative index becomes a huge unsigned one, so at() throws for it too.
void AudioManager::PlaySFX(int index) { PlaySFX(clip.at(static_cast<std::size_t>(index))); }

void AudioManager::ResetSFX() { sfxSource->Stop(); }

void AudioManager::StopMusic() {
  sfxSource->SetPitch(1);
  if (musicSource) musicSource->Stop();
}

void AudioManager::PlayMenuMusic() {
  if (musicSource) musicSource->Play();
}

}  // namespace brinewick
