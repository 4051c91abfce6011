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
  static constexpr float BOAT_Y = -2.55f;
  static constexpr float PASSENGER_SPACING = 0.25f;
  static constexpr float PASSENGER_RISE = 0.32f;  // above the boat's centre, standing on its gunwale
  // The landing stage at each shore, shown while a boat is tied up there; the jumpers hop from the boat's
  // shore end up onto its deck, where the coin popup rises.
  static constexpr float JETTY_X = 2.55f;
  static constexpr float JETTY_Y = -2.15f;
  static constexpr std::array<engine::Vector3, 3> JUMP_PATH = {{{2.68f, -2.12f, 0}, {2.62f, -1.15f, 0}, {2.55f, -1.36f, 0}}};
  static constexpr float PULLER_X = 2.55f;
  static constexpr float PULLER_Y = -3.0f;
  // The pirate in the sea drifts right past column 3, and the shark swims between the beaches.
  static constexpr float SEA_Y = -3.5f;
  static constexpr std::array<float, 5> SEA_X = {-1.4f, -0.7f, 0.0f, 0.7f, 1.4f};
  static constexpr float SHARK_Y = -3.9f;
  static constexpr std::array<float, 6> SHARK_X = {-0.9f, -0.45f, 0.0f, 0.45f, 0.9f, 0.9f};
  static constexpr float BUCKET_Y = 4.2f;
  static constexpr float ARROW_Y = -4.3f;
  static constexpr float ARROW_X = 1.6f;

  // The sand's edge of the left beach as (world y, world x) from its top down, following the backgrounds'
  // shore line; the right beach mirrors it. Above its top the sea reaches the screen's sides.
  static constexpr std::array<std::array<float, 2>, 10> BEACH_EDGE = {{{-2.5f, -2.812f},
                                                                       {-2.604f, -2.532f},
                                                                       {-2.708f, -2.415f},
                                                                       {-2.812f, -2.339f},
                                                                       {-3.0f, -2.25f},
                                                                       {-3.333f, -2.15f},
                                                                       {-3.75f, -2.037f},
                                                                       {-4.167f, -1.934f},
                                                                       {-4.583f, -1.841f},
                                                                       {-5.0f, -1.75f}}};

  // How far the water reaches from the middle, either way, at world height y.
  static constexpr float WaterHalfWidth(float y) {
    if (y >= BEACH_EDGE.front()[0]) return -BEACH_EDGE.front()[1];
    for (std::size_t i = 1; i < BEACH_EDGE.size(); ++i) {
      const auto& [y0, x0] = BEACH_EDGE[i - 1];
      const auto& [y1, x1] = BEACH_EDGE[i];
      if (y >= y1) return -(x0 + (x1 - x0) * (y - y0) / (y1 - y0));
    }
    return -BEACH_EDGE.back()[1];
  }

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
