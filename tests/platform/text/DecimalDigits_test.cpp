/*
 * Checks how a double or an integer becomes a sign, a run of significant decimal digits and a
 * decimal point position. The digits read as a fraction 0.ddd times ten to the power Point(), so
 * 1200 is "12" with point 4. Trailing zeros are dropped and zero has no digits. Binary values are
 * cut to a given number of digits first, and RoundToFraction may then round that result a second
 * time.
 */
#include "platform/text/DecimalDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

// Reads just the stored digits, so a trailing zero that was kept by mistake shows up as a
// mismatch.
std::string Text(const DecimalDigits& digits) {
  std::string text;
  for (int i = 0; i < digits.Count(); ++i) text.push_back(digits.Digit(i));
  return text;
}

struct BinaryCase {
  double value;
  int significant;
  const char* digits;
  int point;
};

class ExactBinary : public testing::TestWithParam<BinaryCase> {};

// Leading digits of exact binary values, the first dropped digit deciding the rounding.
TEST_P(ExactBinary, RoundsTheExactExpansion) {
  const BinaryCase& c = GetParam();
  const DecimalDigits digits = DecimalDigits::FromBinary(c.value, c.significant);
  EXPECT_EQ(Text(digits), c.digits);
  EXPECT_EQ(digits.Point(), c.point);
  // signbit instead of a comparison with zero, because -0.0 keeps its sign although it has no
  // digits.
  EXPECT_EQ(digits.Negative(), std::signbit(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ExactBinary,
    testing::Values(BinaryCase{5e-324, 20, "49406564584124654418", -323},  // 767 exact digits
                    BinaryCase{3 * 5e-324, 17, "14821969375237396", -322},
                    BinaryCase{1.7976931348623157e308, 20, "17976931348623157081", 309},
                    BinaryCase{0.1, 20, "10000000000000000555", 0}, BinaryCase{0.1, 15, "1", 0},
                    BinaryCase{18446744073709551616.0, 20, "18446744073709551616", 20},
                    BinaryCase{1e23, 20, "99999999999999991611", 23}, BinaryCase{1e23, 15, "1", 24},
                    BinaryCase{0.5, 1, "5", 0}, BinaryCase{9.5, 1, "1", 2}, BinaryCase{-9.5, 1, "1", 2},
                    BinaryCase{999999.95, 7, "9999999", 6}, BinaryCase{1200.0, 15, "12", 4},
                    BinaryCase{-0.0, 15, "", 0}, BinaryCase{0.0, 15, "", 0}));

TEST(DecimalDigits, IntegersKeepEveryDigit) {
  // The largest 64-bit unsigned value; a detour through double would turn it into
  // 18446744073709551616.
  const DecimalDigits max = DecimalDigits::FromInteger(false, 18446744073709551615u);
  EXPECT_EQ(Text(max), "18446744073709551615");
  EXPECT_EQ(max.Point(), 20);
  const DecimalDigits round = DecimalDigits::FromInteger(true, 1200);
  EXPECT_EQ(Text(round), "12");
  EXPECT_EQ(round.Point(), 4);
  EXPECT_TRUE(round.Negative());
  EXPECT_TRUE(DecimalDigits::FromInteger(false, 0).IsZero());
}

TEST(DecimalDigits, RoundToFractionCarriesAndVanishes) {
  struct Case {
    double value;
    int decimals;
    const char* digits;
    int point;
  };
  const Case cases[] = {
      {0.05, 1, "1", 0},      // 0.05000000000000000277 at 15 digits is 0.05
      {0.04, 1, "", 0},       // rounds to zero
      {0.004, 1, "", 0},      // below the first kept place
      {9.96, 1, "1", 2},      // 10.0
      {999.5, 0, "1", 4},     // 1000
      {123.456, 2, "12346", 3},
      {123.456, -1, "12", 3},  // 120
      {123.456, 5, "123456", 3},
  };
  for (const Case& c : cases) {
    DecimalDigits digits = DecimalDigits::FromBinary(c.value, 15);
    // A carry through every digit moves the point: 9.96 is "996" with point 1 and becomes "1" with
    // point 2. If nothing is left, the point is 0.
    digits.RoundToFraction(c.decimals);
    EXPECT_EQ(Text(digits), c.digits) << c.value << " " << c.decimals;
    EXPECT_EQ(digits.Point(), c.point) << c.value << " " << c.decimals;
  }
}

TEST(DecimalDigits, DigitReadsZerosOutsideTheStoredDigits) {
  const DecimalDigits digits = DecimalDigits::FromInteger(false, 42);
  // Indexes on either side of the stored digits are valid and read as '0', so padding needs no
  // bounds check.
  EXPECT_EQ(digits.Digit(-1), '0');
  EXPECT_EQ(digits.Digit(0), '4');
  EXPECT_EQ(digits.Digit(1), '2');
  EXPECT_EQ(digits.Digit(2), '0');
}

}  // namespace
}  // namespace engine
