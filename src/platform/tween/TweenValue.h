#pragma once

#include <array>

namespace engine {

// The value a tween drives: 1 to 4 float components (a position is 3, an alpha or plain number 1).
struct TweenValue {
  static constexpr int MAX_COMPONENTS = 4;

  std::array<float, MAX_COMPONENTS> components{};
  int size = 1;

  constexpr TweenValue() = default;
  // Implicit so a plain number can be written where a one-component value is expected.
  constexpr TweenValue(float x) : components{x, 0.0f, 0.0f, 0.0f}, size(1) {}
  constexpr TweenValue(float x, float y) : components{x, y, 0.0f, 0.0f}, size(2) {}
  constexpr TweenValue(float x, float y, float z) : components{x, y, z, 0.0f}, size(3) {}
  constexpr TweenValue(float x, float y, float z, float w) : components{x, y, z, w}, size(4) {}

  constexpr float operator[](int i) const { return components[static_cast<std::size_t>(i)]; }
  constexpr float& operator[](int i) { return components[static_cast<std::size_t>(i)]; }

  // Component-wise from + (to - from) * progress, with to's number of components.
  static constexpr TweenValue Lerp(const TweenValue& from, const TweenValue& to, float progress) {
    TweenValue result;
    result.size = to.size;
    for (int i = 0; i < to.size; ++i) result[i] = from[i] + (to[i] - from[i]) * progress;
    return result;
  }

  constexpr bool operator==(const TweenValue& other) const {
    if (size != other.size) return false;
    for (int i = 0; i < size; ++i) {
      if ((*this)[i] != other[i]) return false;
    }
    return true;
  }
};

}  // namespace engine
