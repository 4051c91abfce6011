/*
 * Maps linear progress to eased progress with one closed formula per curve. The end points are
 * answered before the switch, so the formulas only see values strictly between them.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float BACK_OVERSHOOT = 1.70158f;

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // Exact end points: a curve evaluated through floats can miss 0 or 1 by an ulp.
  if (!(t > 0.0f)) return 0.0f;
  // NaN fails the comparison above and has already returned 0.
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::LINEAR:
      return t;
    case Ease::OUT_BACK: {
      const float u = t - 1.0f;
      // IN_BACK turned around: 1 - IN_BACK(1 - t).
      return u * u * ((BACK_OVERSHOOT + 1.0f) * u + BACK_OVERSHOOT) + 1.0f;
    }
    case Ease::IN_BACK:
      return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
    case Ease::OUT_CUBIC: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::IN_OUT_CUBIC: {
      if (t < 0.5f) return 4.0f * t * t * t;
      // Both halves meet at 0.5 when t is 0.5.
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::OUT_QUART: {
      const float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::OUT_SINE:
      return std::sin(t * std::numbers::pi_v<float> * 0.5f);
  }
  // A value outside the listed curves moves linearly.
  return t;
}

}  // namespace engine
