/*
 * A vector of three floats with the arithmetic that positions and scales need; += is the one
 * operator here that changes its operand.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  // z may be left out for a point in the plane: {3, 4} has z = 0 and Length 5.
  constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  // Compares the components exactly, so results that differ by a rounding error are unequal.
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }

  // Component-wise product, as scales combine.
  constexpr Vector3 Scaled(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

}  // namespace engine
