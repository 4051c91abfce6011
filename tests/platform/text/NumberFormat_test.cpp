/*
 * Checks the text that NumberFormat produces for integers, floats and doubles under several
 * cultures. Floating values are first reduced to a fixed number of significant digits, seven for
 * float and fifteen for double, and that decimal result is then rounded half away from zero, so
 * the argument's type can change the output. Grouped inserts group separators, while Custom,
 * General and Integer leave them out; the culture supplies the separators and the minus sign.
 * Parameterised suites cover the plain cases, and single tests cover custom group sizes, rejected
 * patterns and non-finite values.
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// These symbols take several bytes each, so they also prove that separators and signs are handled
// as strings and not as single characters.
const std::string NBSP = "\xC2\xA0";
const std::string NARROW_NBSP = "\xE2\x80\xAF";
const std::string MINUS = "\xE2\x88\x92";

// The name must be one that Culture::Find knows, because the result is dereferenced at once.
const Culture& Named(const char* name) { return *Culture::Find(name); }

// `expected` is a std::string, unlike in the other case structs, because some values are joined
// from the separator constants above.
struct GroupedCase {
  const char* culture;
  std::int64_t value;
  std::string expected;
};

class GroupedInteger : public testing::TestWithParam<GroupedCase> {};

TEST_P(GroupedInteger, GroupsByTheCulture) {
  const GroupedCase& c = GetParam();
  EXPECT_EQ(NumberFormat::Grouped(c.value, Named(c.culture)), c.expected);
}

// Groups are counted from the units upwards. en-IN takes three digits and then pairs, so 1234567
// splits into 567, 34 and 12. The smallest 64-bit value is included because its magnitude does not
// fit the signed type, so negating it directly would overflow.
INSTANTIATE_TEST_SUITE_P(
    Cultures, GroupedInteger,
    testing::Values(GroupedCase{"", 0, "0"}, GroupedCase{"", 999, "999"}, GroupedCase{"", 1000, "1,000"},
                    GroupedCase{"", 1500, "1,500"}, GroupedCase{"", -1234567, "-1,234,567"},
                    GroupedCase{"en-US", 12500, "12,500"}, GroupedCase{"ko-KR", 100000, "100,000"},
                    GroupedCase{"de-DE", 12500, "12.500"}, GroupedCase{"it-IT", 1234567, "1.234.567"},
                    GroupedCase{"pt-BR", -1000, "-1.000"},
                    // Spanish groups from the first thousand: no minimum grouping digits.
                    GroupedCase{"es-ES", 1234, "1.234"}, GroupedCase{"es-ES", 12345, "12.345"},
                    GroupedCase{"fr-FR", 12500, "12" + NARROW_NBSP + "500"},
                    GroupedCase{"fr-FR", -1234567, "-1" + NARROW_NBSP + "234" + NARROW_NBSP + "567"},
                    GroupedCase{"pt-PT", 1234, "1" + NBSP + "234"},
                    GroupedCase{"sv-SE", -1234, MINUS + "1" + NBSP + "234"},
                    GroupedCase{"en-IN", 1234567, "12,34,567"}, GroupedCase{"en-IN", 123, "123"},
                    GroupedCase{"en-IN", 1000, "1,000"}, GroupedCase{"en-IN", 100000, "1,00,000"},
                    GroupedCase{"en-IN", 1234567890123, "12,34,56,78,90,123"},
                    GroupedCase{"", std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
                    GroupedCase{"", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}));

TEST(NumberFormat, GroupSizesFollowTheirRules) {
  struct Case {
    std::vector<int> sizes;
    std::int64_t value;
    const char* expected;
  };
  // Sizes apply from the right. With {1, 2, 3}, 1234567890 gives up 0, then 89, then 567, then 234
  // by repeating the 3, and 1 is left over. With {3, 0}, 890 is split off and the remaining digits
  // stay together.
  const Case cases[] = {
      {{3, 0}, 1234567890, "1234567,890"},      // 0 ends the grouping
      {{0}, 1234567, "1234567"},                // never groups
      {{}, 1234567, "1234567"},                 // never groups
      {{1, 2, 3}, 1234567890, "1,234,567,89,0"},  // the last size repeats
      {{2}, 123456, "12,34,56"},
      {{4}, 1234, "1234"},
      {{4}, 12345, "1,2345"},
  };
  for (const Case& c : cases) {
    const Culture culture("test", ",", c.sizes, ".", "-");
    EXPECT_EQ(NumberFormat::Grouped(c.value, culture), c.expected) << c.value;
  }
}

TEST(NumberFormat, GroupedTakesAnyIntegerType) {
  const Culture& invariant = Culture::Invariant();
  // This value does not fit a signed 64-bit integer; converting every argument to int64 would
  // print -1.
  EXPECT_EQ(NumberFormat::Grouped(std::numeric_limits<std::uint64_t>::max(), invariant),
            "18,446,744,073,709,551,615");
  EXPECT_EQ(NumberFormat::Grouped(-32768, invariant), "-32,768");
  EXPECT_EQ(NumberFormat::Grouped(static_cast<short>(-1234), invariant), "-1,234");
  EXPECT_EQ(NumberFormat::Grouped(4000000000u, invariant), "4,000,000,000");
}

TEST(NumberFormat, GroupedRoundsFloatingValuesHalfAwayFromZero) {
  struct Case {
    double value;
    const char* expected;
  };
  // Rounding works on the 15-digit decimal form: 123456789012345678 first becomes 123456789012346
  // followed by three zeros. A value that rounds to zero loses its minus sign, so -0.4 gives "0".
  const Case cases[] = {
      {0.5, "1"},        {1.5, "2"},         {2.5, "3"},           {-0.5, "-1"},      {-2.5, "-3"},
      {0.49999999, "0"}, {-0.4, "0"},        {-0.0, "0"},          {1234.5, "1,235"}, {999.5, "1,000"},
      {1e20, "100,000,000,000,000,000,000"}, {123456789012345678.0, "123,456,789,012,346,000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFormat::Grouped(c.value, Culture::Invariant()), c.expected) << c.value;
  }
  // Away from zero means that the magnitude grows for negative values too: 1234.5 becomes 1235
  // before the sign is added.
  EXPECT_EQ(NumberFormat::Grouped(-1234.5, Named("de-DE")), "-1.235");
  EXPECT_EQ(NumberFormat::Grouped(1234.5, Named("fr-FR")), "1" + NARROW_NBSP + "235");
}

TEST(NumberFormat, FloatsKeepSevenDigitsBeforeFormatting) {
  const Culture& invariant = Culture::Invariant();
  // The same number gives different text as float and as double. Seven digits of 12345678 are
  // 1234568, and the eighth place is filled with a zero; fifteen digits hold the number
  // completely.
  EXPECT_EQ(NumberFormat::Grouped(12345678.0f, invariant), "12,345,680");
  EXPECT_EQ(NumberFormat::Grouped(12345678.0, invariant), "12,345,678");
  EXPECT_EQ(NumberFormat::Grouped(16777216.0f, invariant), "16,777,220");
  EXPECT_EQ(NumberFormat::Grouped(2.4999998f, invariant), "3");  // 2.500000 at 7 digits
  EXPECT_EQ(NumberFormat::Grouped(2.4999998, invariant), "2");
  EXPECT_EQ(NumberFormat::Grouped(3.4028235e38f, invariant),
            "340,282,300,000,000,000,000,000,000,000,000,000,000");
}

// The zeros before the dot give the minimum number of integer digits, and the zeros after it the
// exact number of decimals.
struct CustomCase {
  double value;
  const char* pattern;
  const char* expected;
};

class CustomDouble : public testing::TestWithParam<CustomCase> {};

TEST_P(CustomDouble, FormatsInTheInvariantCulture) {
  const CustomCase& c = GetParam();
  EXPECT_EQ(NumberFormat::Custom(c.value, c.pattern, Culture::Invariant()), c.expected);
}

// Padding never truncates: 123 under "00" stays "123". The sign is decided after rounding, so
// -0.04 under "0.0" prints "0.0" while -0.5 under "00" prints "-01". 1.005 is stored slightly
// below its written value, but its 15-digit form is exactly 1.005, which rounds up to 1.01.
INSTANTIATE_TEST_SUITE_P(
    Patterns, CustomDouble,
    testing::Values(CustomCase{0, "0", "0"}, CustomCase{0, "00", "00"}, CustomCase{0, "0.0", "0.0"},
                    CustomCase{7, "00", "07"}, CustomCase{59.6, "00", "60"}, CustomCase{59.4, "00", "59"},
                    CustomCase{123, "00", "123"}, CustomCase{0.5, "0", "1"}, CustomCase{2.5, "0", "3"},
                    CustomCase{-2.5, "0", "-3"}, CustomCase{-0.5, "00", "-01"}, CustomCase{0.25, "0.0", "0.3"},
                    CustomCase{-0.25, "0.0", "-0.3"}, CustomCase{0.05, "0.0", "0.1"},
                    CustomCase{0.04, "0.0", "0.0"}, CustomCase{-0.04, "0.0", "0.0"}, CustomCase{-0.4, "0", "0"},
                    CustomCase{-0.4, "0.0", "-0.4"}, CustomCase{-0.0, "0.0", "0.0"}, CustomCase{-0.0, "0", "0"},
                    CustomCase{9.96, "0.0", "10.0"}, CustomCase{4.9, "0.0", "4.9"},
                    // 0.15 is 0.1499999…, but 15 digits read 0.150000000000000.
                    CustomCase{0.15, "0.0", "0.2"}, CustomCase{1234567.25, "0.0", "1234567.3"},
                    CustomCase{1.005, "0.00", "1.01"}, CustomCase{1e20, "0", "100000000000000000000"},
                    CustomCase{1e-300, "0.0", "0.0"}, CustomCase{5, "000", "005"}));

TEST(NumberFormat, CustomFloatsRoundTheirSevenDigits) {
  struct Case {
    float value;
    const char* pattern;
    const char* expected;
  };
  // 0.35f is stored as about 0.34999999, which would round down to 0.3; its seven digits read
  // 0.3500000 and so round up to 0.4.
  const Case cases[] = {
      {0.05f, "0.0", "0.1"},  {0.25f, "0.0", "0.3"},    {0.35f, "0.0", "0.4"},   {2.4999998f, "0", "3"},
      {4.8999996f, "0.0", "4.9"}, {-0.04f, "0.0", "0.0"}, {59.6f, "00", "60"}, {12345678.0f, "0", "12345680"},
      {2.000000238418579f, "0.0", "2.0"}, {1e-05f, "0.0", "0.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFormat::Custom(c.value, c.pattern, Culture::Invariant()), c.expected) << c.value;
  }
}

TEST(NumberFormat, CustomUsesTheCultureDecimalSeparatorAndNoGrouping) {
  // de-DE would group this as 1.234,5, so the missing dot shows that Custom ignores the group
  // separator.
  EXPECT_EQ(NumberFormat::Custom(1234.5, "0.0", Named("de-DE")), "1234,5");
  EXPECT_EQ(NumberFormat::Custom(1234.5, "0.0", Named("fr-FR")), "1234,5");
  EXPECT_EQ(NumberFormat::Custom(-1.5, "0.0", Named("sv-SE")), MINUS + "1,5");
  // Replaces just the decimal separator; the other culture rules stay as they were.
  EXPECT_EQ(NumberFormat::Custom(1234.5, "0.0", Named("de-DE").WithDotDecimalSeparator()), "1234.5");
  EXPECT_EQ(NumberFormat::Custom(4.9f, "0.0", Named("it-IT").WithDotDecimalSeparator()), "4.9");
}

TEST(NumberFormat, CustomIntegersAreExact) {
  EXPECT_EQ(NumberFormat::Custom(5, "00", Culture::Invariant()), "05");
  EXPECT_EQ(NumberFormat::Custom(-5, "00", Culture::Invariant()), "-05");
  // An integer has no fraction, so the decimals the pattern asks for are filled with zeros.
  EXPECT_EQ(NumberFormat::Custom(7, "0.0", Named("de-DE")), "7,0");
  // Integers must not pass through the 15-digit double path, which would print 9223372036854780000
  // here.
  EXPECT_EQ(NumberFormat::Custom(std::numeric_limits<std::int64_t>::max(), "0", Culture::Invariant()),
            "9223372036854775807");
}

TEST(NumberFormat, CustomRejectsOtherPatterns) {
  // The accepted form is one or more zeros, optionally followed by a dot and one or more further
  // zeros. Everything else throws, including a dot without zeros on both sides.
  for (const char* pattern : {"", ".", "0.", ".0", "#", "0,0", "N0", "0.0.0", "0 ", "x0"}) {
    EXPECT_THROW(NumberFormat::Custom(1.0, pattern, Culture::Invariant()), std::invalid_argument) << pattern;
    EXPECT_THROW(NumberFormat::Custom(1, pattern, Culture::Invariant()), std::invalid_argument) << pattern;
    // The pattern is checked even when the value is not a number, so the early answer for
    // non-finite values must not come before the validation.
    EXPECT_THROW(NumberFormat::Custom(NAN, pattern, Culture::Invariant()), std::invalid_argument) << pattern;
  }
}

// The revive countdown: 5 minus 0.1 in single precision while above 0.1 shows 4.9 … 0.1, then 0.0.
TEST(NumberFormat, SinglePrecisionCountdownShowsEveryTenth) {
  const Culture culture = Named("de-DE").WithDotDecimalSeparator();
  float timer = 5.0f;
  // The expected text comes from an integer count of tenths, so it carries none of the error that
  // builds up in `timer`.
  int tenths = 50;
  while (timer > 0.1f) {
    timer -= 0.1f;
    --tenths;
    const std::string expected = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    EXPECT_EQ(NumberFormat::Custom(timer, "0.0", culture), expected) << timer;
  }
  // Zero here means that the loop ran exactly 50 times. After 49 subtractions the accumulated
  // error leaves the timer just above 0.1f, so one more step follows; the tiny positive rest is
  // what prints as 0.0.
  EXPECT_EQ(tenths, 0);
  EXPECT_GT(timer, 0.0f);
}

struct GeneralCase {
  float value;
  const char* expected;
};

class GeneralFloat : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFloat, PrintsSevenSignificantDigits) {
  EXPECT_EQ(NumberFormat::General(GetParam().value, Culture::Invariant()), GetParam().expected);
}

// The cases sit on both sides of each switch to scientific notation: 0.0001 and 9999999 print
// plainly, while 1e-05 and 1e7 use an exponent. The exponent carries a sign and at least two
// digits, and trailing zeros are dropped from the mantissa.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFloat,
    testing::Values(GeneralCase{1.2000000476837158f, "1.2"}, GeneralCase{2.000000238418579f, "2"},
                    GeneralCase{1e-05f, "1E-05"}, GeneralCase{1234567.0f, "1234567"},
                    GeneralCase{12345678.0f, "1.234568E+07"}, GeneralCase{0.0001f, "0.0001"},
                    GeneralCase{0.00012345f, "0.00012345"}, GeneralCase{-1.5e-5f, "-1.5E-05"},
                    GeneralCase{0.0f, "0"}, GeneralCase{-0.0f, "0"}, GeneralCase{100.0f, "100"},
                    GeneralCase{1e7f, "1E+07"}, GeneralCase{9999999.0f, "9999999"},
                    GeneralCase{12345665.0f, "1.234567E+07"},  // an exact half rounds up
                    GeneralCase{0.1f, "0.1"}, GeneralCase{0.3f, "0.3"}, GeneralCase{-69830.16f, "-69830.16"},
                    GeneralCase{1.65576f, "1.65576"}, GeneralCase{3.4028235e38f, "3.402823E+38"},
                    GeneralCase{1.4e-45f, "1.401298E-45"}, GeneralCase{0.35f, "0.35"},
                    GeneralCase{1.05f, "1.05"}, GeneralCase{-2.5f, "-2.5"}));

TEST(NumberFormat, GeneralUsesTheCultureSymbols) {
  EXPECT_EQ(NumberFormat::General(1.2f, Named("de-DE")), "1,2");
  EXPECT_EQ(NumberFormat::General(1.5e-5f, Named("fr-FR")), "1,5E-05");
  // The culture's minus sign is used twice, for the number and for its exponent.
  EXPECT_EQ(NumberFormat::General(-1.5e-5f, Named("sv-SE")), MINUS + "1,5E" + MINUS + "05");
  EXPECT_EQ(NumberFormat::General(1234567.0f, Named("de-DE")), "1234567");  // no grouping
  EXPECT_EQ(NumberFormat::General(1.2f, Named("de-DE").WithDotDecimalSeparator()), "1.2");
}

TEST(NumberFormat, IntegerUsesTheCultureMinus) {
  EXPECT_EQ(NumberFormat::Integer(0, Culture::Invariant()), "0");
  // Integer does not group; Grouped gives 12.500 for the same value and culture.
  EXPECT_EQ(NumberFormat::Integer(12500, Named("de-DE")), "12500");
  EXPECT_EQ(NumberFormat::Integer(-42, Named("sv-SE")), MINUS + "42");
  EXPECT_EQ(NumberFormat::Integer(std::numeric_limits<std::int64_t>::min(), Culture::Invariant()),
            "-9223372036854775808");
}

TEST(NumberFormat, NonFiniteValues) {
  const float inf = std::numeric_limits<float>::infinity();
  const Culture& invariant = Culture::Invariant();
  EXPECT_EQ(NumberFormat::General(NAN, invariant), "NaN");
  EXPECT_EQ(NumberFormat::General(inf, invariant), "Infinity");
  // Infinity takes its minus sign from the culture, just as finite numbers do.
  EXPECT_EQ(NumberFormat::General(-inf, Named("sv-SE")), MINUS + "Infinity");
  EXPECT_EQ(NumberFormat::Grouped(-inf, invariant), "-Infinity");
  EXPECT_EQ(NumberFormat::Grouped(std::nan(""), invariant), "NaN");
  // A valid pattern has no influence on a non-finite value: no padding and no decimals are added.
  EXPECT_EQ(NumberFormat::Custom(-inf, "0.0", invariant), "-Infinity");
}

}  // namespace
}  // namespace engine
