/*
 * Checks that an image's fill amount stays within 0 to 1 for values outside the range, infinities
 * and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Image.h"

using namespace engine;

TEST(Image, FillAmountIsClampedToTheUnitInterval) {
  HeadlessRuntime runtime;
  Image& bar = runtime.CreateObject("LoadingBar").AddComponent<Image>("clock-bar");
  bar.SetFillMethod(Image::FillMethod::RADIAL);
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float set;
    float expected;
  };
  for (const Case& c : std::vector<Case>{{-0.5f, 0}, {0.25f, 0.25f}, {1, 1}, {1.5f, 1}, {inf, 1}, {-inf, 0},
                                         {std::nanf(""), 0}}) {
    SCOPED_TRACE(c.set);
    // No case expects 0.5, so a call that left the amount unchanged would fail, except for none of
    // the clamps hiding it.
    bar.SetFillAmount(0.5f);
    bar.SetFillAmount(c.set);
    EXPECT_EQ(bar.FillAmount(), c.expected);
  }
}
