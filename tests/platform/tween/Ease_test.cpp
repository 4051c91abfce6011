#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Ease ALL_EASES[] = {Ease::LINEAR,       Ease::OUT_BACK,  Ease::IN_BACK, Ease::OUT_CUBIC,
                              Ease::IN_OUT_CUBIC, Ease::OUT_QUART, Ease::OUT_SINE};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease ease : ALL_EASES) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
  }
}

TEST(EaseTest, ProgressOutsideTheUnitRangeIsClamped) {
  for (Ease ease : ALL_EASES) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
  }
}

// Reference values worked out from the textbook equations (back overshoot s = 1.70158).
TEST(EaseTest, InteriorValuesMatchTheEquations) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::LINEAR, 0.3f, 0.3f},
      {Ease::OUT_BACK, 0.3f, 0.90713226f},    // (t-1)^2 ((s+1)(t-1) + s) + 1
      {Ease::OUT_BACK, 0.7f, 1.08019954f},    // overshoots past 1 before settling
      {Ease::IN_BACK, 0.3f, -0.08019954f},    // t^2 ((s+1) t - s): dips below 0 first
      {Ease::OUT_CUBIC, 0.3f, 0.657f},        // (t-1)^3 + 1
      {Ease::IN_OUT_CUBIC, 0.3f, 0.108f},     // 4 t^3 in the first half
      {Ease::IN_OUT_CUBIC, 0.5f, 0.5f},
      {Ease::IN_OUT_CUBIC, 0.7f, 0.892f},     // (2t-2)^3 / 2 + 1 in the second half
      {Ease::OUT_QUART, 0.3f, 0.7599f},       // 1 - (t-1)^4
      {Ease::OUT_SINE, 0.3f, 0.45399050f},    // sin(t pi / 2)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-6f);
  }
}

}  // namespace
}  // namespace engine
