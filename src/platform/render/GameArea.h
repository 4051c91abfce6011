#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// The part of a window the game draws in: the largest 9:16 portrait box, centred (bars on the other
// sides). Pixels, origin bottom left.
struct GameArea {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;

  static constexpr int ASPECT_WIDTH = 9;
  static constexpr int ASPECT_HEIGHT = 16;

  static GameArea Fit(int drawableWidth, int drawableHeight) {
    drawableWidth = std::max(1, drawableWidth);
    drawableHeight = std::max(1, drawableHeight);
    int width = drawableWidth;
    int height = static_cast<int>(std::lround(static_cast<double>(width) * ASPECT_HEIGHT / ASPECT_WIDTH));
    if (height > drawableHeight) {
      height = drawableHeight;
      width = static_cast<int>(std::lround(static_cast<double>(height) * ASPECT_WIDTH / ASPECT_HEIGHT));
    }
    width = std::clamp(width, 1, drawableWidth);
    return {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
  }

  bool Contains(float px, float py) const {
    return px >= static_cast<float>(x) && px < static_cast<float>(x + width) && py >= static_cast<float>(y) &&
           py < static_cast<float>(y + height);
  }
};

}  // namespace engine
