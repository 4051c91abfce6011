#pragma once

#include <array>

#include "audio/SFX.h"
#include "platform/audio/SoundClip.h"

namespace brinewick {

// The game's authored sounds. Scene builders hand these to the sound player and the button sounds; the
// audio assets are made to these names and lengths.
struct SoundClips {
  // Indexed by SFX. The tick sound stays shorter than the fastest clock period (0.45 s) even at the
  // hourglass pitch, and the wheel sound lasts as long as a spin (7 s).
  static std::array<engine::SoundClip, SFX_COUNT> Effects() {
    return {{
        {"sfx_button_default", 0.15f},
        {"sfx_button_island", 0.3f},
        {"sfx_victory", 2.4f},
        {"sfx_gameover", 1.8f},
        {"sfx_movement", 0.18f},
        {"sfx_shark", 0.35f},
        {"sfx_bonus", 0.6f},
        {"sfx_wheel", 7.0f},
        {"sfx_popup_wheel", 0.9f},
        {"sfx_shore", 0.4f},
    }};
  }

  static engine::SoundClip Effect(SFX sfx) { return Effects()[static_cast<std::size_t>(sfx)]; }

  // Set on the sound player's own source, looping and playing on awake: the first menu of a run
  // relies on it already playing.
  static engine::SoundClip MenuMusic() { return {"music_menu", 32.0f}; }
  static constexpr bool MENU_MUSIC_LOOPS = true;
};

}  // namespace brinewick
