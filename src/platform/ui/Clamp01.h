#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Clamps to [0, 1]; NaN (say, 0 / 0 from an empty timer) reads as 0.
inline float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
