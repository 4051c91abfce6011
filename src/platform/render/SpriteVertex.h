#pragma once

#include <cstdint>

namespace engine {

// One corner as the GPU reads it: screen pixels (origin bottom left), page texture coordinates and a
// straight (not premultiplied) RGBA8 tint.
struct SpriteVertex {
  float x = 0;
  float y = 0;
  float u = 0;
  float v = 0;
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
};

}  // namespace engine
