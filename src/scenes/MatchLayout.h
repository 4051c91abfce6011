#pragma once

#include <array>

#include "platform/scene/Vector3.h"

namespace brinewick {

// Where the match's pieces stand. World units (10 tall, centred); HUD values in reference canvas pixels
// (1080 × 1920, origin bottom left).
struct MatchLayout {
  // Grid: four columns, rows 0 (spawn, top) to 4 (bottom, where the boats are).
  static constexpr std::array<float, 4> COLUMN_X = {-1.8f, -0.6f, 0.6f, 1.8f};
  static constexpr std::array<float, 5> ROW_Y = {3.0f, 1.8f, 0.6f, -0.6f, -1.8f};
  // Boat slots 0..5: the left shore, columns 0..3 and the right shore. A boat at a shore stays mostly on
  // screen, so its passengers and the jump off it can be seen.
  static constexpr std::array<float, 6> SLOT_X = {-2.3f, -1.8f, -0.6f, 0.6f, 1.8f, 2.3f};
  // The jumpers leap up from a boat at its shore; the coin popup rises from there, inside the screen.
  static constexpr float JUMP_X = 2.2f;
  static constexpr float PULLER_X = 2.55f;
  static constexpr float BOAT_Y = -2.55f;
  static constexpr float PASSENGER_SPACING = 0.22f;
  static constexpr float SEA_Y = -3.5f;
  static constexpr std::array<float, 5> SEA_X = {-1.8f, -0.6f, 0.6f, 1.8f, 2.5f};
  static constexpr float SHORE_Y = -2.2f;
  static constexpr float SHARK_Y = -3.9f;
  static constexpr float BUCKET_Y = 4.2f;
  static constexpr float PULLER_Y = -3.0f;
  static constexpr float ARROW_Y = -4.3f;

  // HUD (canvas pixels). The middle of the top stays clear for the bucket man on the rail.
  static constexpr engine::Vector3 LIVES_ORIGIN{70, 1850, 0};
  static constexpr float LIFE_SPACING = 80;
  // Counters: an icon, then the number (the coins' number grows leftwards from their icon).
  static constexpr engine::Vector3 COINS{790, 1850, 0};
  static constexpr float COINS_WIDTH = 380;
  static constexpr engine::Vector3 COIN_ICON{1020, 1850, 0};
  static constexpr engine::Vector3 COUNTER{270, 1750, 0};
  static constexpr float COUNTER_WIDTH = 300;
  static constexpr engine::Vector3 COUNTER_ICON{80, 1750, 0};
  // The hourglass and its clock sit on the rail, above column 3's spawn cell (row 0 reaches up to y 1632).
  static constexpr engine::Vector3 POWERUP_ICON{800, 1740, 0};
  static constexpr engine::Vector3 CLOCK{965, 1735, 0};
  // The Mystery mode's best: the star, the word, then the number.
  static constexpr engine::Vector3 RECORD{380, 1650, 0};
  static constexpr float RECORD_WIDTH = 240;
  static constexpr engine::Vector3 RECORD_ICON{80, 1650, 0};
  static constexpr engine::Vector3 RECORD_CAPTION{190, 1650, 0};
  static constexpr float RECORD_CAPTION_WIDTH = 140;
  static constexpr engine::Vector3 PANEL{540, 1000, 0};
  static constexpr engine::Vector3 JOYPAD{540, 160, 0};
};

}  // namespace brinewick
