#pragma once

#include "platform/scene/Vector3.h"

namespace brinewick {

// Where the tutorial's own pieces stand, in reference canvas pixels (1080 × 1920, origin bottom left).
// The speech panels sit in the band above the grid's spawn row, so they never hide what falls.
struct TutorialLayout {
  static constexpr float PANEL_Y = 1765;
  static constexpr float FACE_SIZE = 240;
  static constexpr float BALLOON_WIDTH = 780;
  static constexpr float BALLOON_HEIGHT = 290;
  // A face on the right looks left at its balloon; a mirrored one on the left looks right.
  static constexpr float FACE_X = 945;
  static constexpr float BALLOON_X = 435;
  static constexpr float MIRRORED_FACE_X = 1080 - FACE_X;
  static constexpr float MIRRORED_BALLOON_X = 1080 - BALLOON_X;
  // Inside a balloon (from its centre, the tail left out): the text, and the button under it.
  static constexpr float BALLOON_INNER_SHIFT = 35;
  static constexpr float TEXT_WIDTH = 640;
  static constexpr float TEXT_Y_ABOVE_BUTTON = 52;
  static constexpr float BUTTON_Y = -88;
  static constexpr float BUTTON_WIDTH = 280;
  static constexpr float BUTTON_HEIGHT = 90;
  // The diamond's reward board, in the middle of the emptied sea of figures.
  static constexpr engine::Vector3 SCORE{540, 1150, 0};
  static constexpr float SCORE_WIDTH = 560;
  static constexpr float SCORE_HEIGHT = 180;
};

}  // namespace brinewick
