#pragma once

#include <array>

#include "platform/scene/Color.h"
#include "platform/scene/Vector3.h"

namespace brinewick {

// Where the intro's pieces stand, in reference canvas pixels (origin bottom left), and their sizes.
struct IntroLayout {
  static constexpr engine::Color SKY{0.659f, 0.847f, 0.875f, 1};

  static constexpr engine::Vector3 LOGO{540, 1560, 0};
  static constexpr float LOGO_WIDTH = 960;
  static constexpr float LOGO_HEIGHT = 440;
  static constexpr float LOGO_START_SCALE = 0.3f;
  // The title sits in the logo's navy field.
  static constexpr engine::Vector3 TITLE{0, -20, 0};
  static constexpr engine::Color TITLE_GOLD{1.0f, 0.851f, 0.478f, 1};
  static constexpr int TITLE_SIZE = 104;
  static constexpr float TITLE_WIDTH = 640;

  static constexpr engine::Vector3 SHIP{650, 950, 0};
  static constexpr float SHIP_WIDTH = 560;
  static constexpr float SHIP_HEIGHT = 600;

  // Three strips back to front: each a row of tiles around its centre, wide enough to cover the screen
  // wherever its sway takes it. The sways alternate, so the rows roll against each other.
  struct Wave {
    const char* picture;
    float height;
    engine::Vector3 start;
  };
  static constexpr std::array<Wave, 3> WAVES = {{{"intro_wave_back", 210, {390, 665, 0}},
                                                 {"intro_wave_mid", 280, {640, 480, 0}},
                                                 {"intro_wave_front", 400, {460, 200, 0}}}};
  static constexpr float WAVE_TILE = 256;
  static constexpr int WAVE_TILES = 12;

  // The crew's group is sized so that at its final scale (0.65) the picture shows at its own size.
  static constexpr engine::Vector3 CREW{330, 580, 0};
  static constexpr float CREW_WIDTH = 923;
  static constexpr float CREW_HEIGHT = 523;
  static constexpr float CREW_START_SCALE = 0.2f;

  static constexpr engine::Vector3 BAR{540, 274, 0};
  static constexpr float BAR_WIDTH = 820;
  static constexpr float BAR_HEIGHT = 90;
  static constexpr float FILL_WIDTH = 772;
  static constexpr float FILL_HEIGHT = 46;

  // The play button waits below the screen and comes to rest where the bar was.
  static constexpr engine::Vector3 PLAY_START{540, -300, 0};
  static constexpr float PLAY_SIZE = 280;
};

}  // namespace brinewick
