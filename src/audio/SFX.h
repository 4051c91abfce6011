#pragma once

#include <cstddef>

namespace brinewick {

// The effect clips, in the order of AudioManager::clip.
enum class SFX {
  DEFAULTBUTTON,
  ISLANDBUTTON,
  VICTORY,
  GAMEOVER,
  MOVEMENT,
  SHARK,
  BONUS,
  WHEEL,
  POPUPWHEEL,
  SHORE,
};

inline constexpr std::size_t SFX_COUNT = 10;

}  // namespace brinewick
