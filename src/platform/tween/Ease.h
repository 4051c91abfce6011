#pragma once

namespace engine {

// Easing curves for tweens: the classic Penner equations.
enum class Ease { LINEAR, OUT_BACK, IN_BACK, OUT_CUBIC, IN_OUT_CUBIC, OUT_QUART, OUT_SINE };

// Eased progress for t in [0, 1]; t outside is clamped. Returns exactly 0 at t = 0 and exactly 1 at
// t = 1. The back curves overshoot (OUT_BACK goes above 1, IN_BACK below 0) with the usual 1.70158.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
