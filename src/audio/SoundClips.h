#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "audio/EffectRecipes.h"
#include "audio/MenuTune.h"
#include "audio/SFX.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/synth/ClipRecipe.h"
#include "platform/audio/synth/ClipSynthesizer.h"

namespace brinewick {

// The game's authored sounds, one row each: the name and length scene builders hand to the sound player
// and the button sounds, and the recipe the build bakes the clip from (tools/clip-baker).
struct SoundClips {
  // Raised whenever a recipe changes what it makes, so clips baked by an earlier one are made again.
  static constexpr int RECIPES_VERSION = 2;
  // Every effect peaks at -3 dBFS, loud and clear of clipping; the sound player's volumes set their
  // balance. The music sits under them.
  static constexpr double EFFECT_PEAK = 0.7079457843841379;  // 10^(-3/20)
  static constexpr double MUSIC_PEAK = 0.5;

  // The effects indexed by SFX, then the menu music. The tick sound stays shorter than the fastest clock
  // period (0.45 s) even at the hourglass pitch, and the wheel sound lasts as long as a spin (7 s). The
  // music is set on the sound player's own source, looping and playing when enabled: the first menu of a
  // run relies on it already playing.
  static constexpr std::array<engine::ClipRecipe, SFX_COUNT + 1> ALL = {{
      {"sfx_button_default", 0.15f, false, EffectRecipes::ButtonClick, EFFECT_PEAK},
      {"sfx_button_island", 0.3f, false, EffectRecipes::WoodenKnock, EFFECT_PEAK},
      {"sfx_victory", 2.4f, false, EffectRecipes::Fanfare, EFFECT_PEAK},
      {"sfx_gameover", 1.8f, false, EffectRecipes::SadPhrase, EFFECT_PEAK},
      {"sfx_movement", 0.18f, false, EffectRecipes::SoftTick, EFFECT_PEAK},
      {"sfx_shark", 0.35f, false, EffectRecipes::SharkGrowl, EFFECT_PEAK},
      {"sfx_bonus", 0.6f, false, EffectRecipes::Sparkle, EFFECT_PEAK},
      {"sfx_wheel", 7.0f, false, EffectRecipes::WheelRatchet, EFFECT_PEAK},
      {"sfx_popup_wheel", 0.9f, false, EffectRecipes::Pop, EFFECT_PEAK},
      {"sfx_shore", 0.4f, false, EffectRecipes::ShoreSplash, EFFECT_PEAK},
      {"music_menu", 32.0f, true, MenuTune::Render, MUSIC_PEAK},
  }};
  static constexpr std::size_t MENU_MUSIC = SFX_COUNT;  // the music's row
  static constexpr bool MENU_MUSIC_LOOPS = ALL[MENU_MUSIC].loops;

  static std::array<engine::SoundClip, SFX_COUNT> Effects() { return ClipsOf(std::make_index_sequence<SFX_COUNT>()); }
  static engine::SoundClip Effect(SFX sfx) { return Effects()[static_cast<std::size_t>(sfx)]; }
  static engine::SoundClip MenuMusic() { return ClipOf<MENU_MUSIC>(); }

  // Makes every clip above from its recipe.
  static engine::ClipSynthesizer Synthesizer() { return {ALL, RECIPES_VERSION}; }

 private:
  // A row's name and length read at compile time, so a program that only plays the clips (the web
  // build, which fetches them baked) carries no recipe.
  template <std::size_t ROW>
  static engine::SoundClip ClipOf() {
    constexpr std::string_view NAME = ALL[ROW].name;
    constexpr float DURATION = ALL[ROW].duration;
    return {std::string(NAME), DURATION};
  }
  template <std::size_t... ROWS>
  static std::array<engine::SoundClip, sizeof...(ROWS)> ClipsOf(std::index_sequence<ROWS...>) {
    return {ClipOf<ROWS>()...};
  }
};

}  // namespace brinewick
