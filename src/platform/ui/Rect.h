#pragma once

#include "platform/scene/Vector3.h"

namespace engine {

// An axis-aligned rectangle: bottom-left corner and size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vector3 Center() const { return {x + width * 0.5f, y + height * 0.5f, 0}; }
  // Edges count as inside.
  constexpr bool Contains(Vector3 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
};

}  // namespace engine
