/*
 * Writes numbers as text in a culture's signs and separators. Floating-point input is first tested
 * for NaN and infinity, then reduced to decimal digits by DecimalDigits, and the formats work on
 * those digits alone. Each format does its rounding before it looks at the sign or the point,
 * since rounding can change both. AppendIntegerPart and AppendFraction then build the text,
 * relying on Digit() returning '0' outside the stored digits for all padding.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Significant digits a value is rounded to before the format's own rounding.
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

// The general form switches to an exponent when the point sits right of this many digits…
constexpr int GENERAL_MAX_POINT = 7;
// …or left of this position (0.0001 is the smallest fixed form).
constexpr int GENERAL_MIN_POINT = -3;

struct Pattern {
  int integerDigits = 0;
  int fractionDigits = 0;
};

// Accepts zeros, optionally followed by a point and more zeros: "00.0" gives 2 and 1.
Pattern ParsePattern(std::string_view text) {
  Pattern pattern;
  std::size_t i = 0;
  for (; i < text.size() && text[i] == '0'; ++i) ++pattern.integerDigits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] == '0'; ++i) ++pattern.fractionDigits;
    if (pattern.fractionDigits == 0) i = 0;  // a point needs decimals after it
  }
  // Resetting i to 0 for a pattern like "0." makes this test fail, as the text is not empty.
  if (pattern.integerDigits == 0 || i != text.size()) {
    throw std::invalid_argument("unsupported number pattern: " + std::string(text));
  }
  return pattern;
}

// Whether a group separator stands before the digit that has `digitsRight` digits to its right.
bool IsGroupBoundary(int digitsRight, const std::vector<int>& sizes) {
  // Sizes run from the right, and the last one repeats. With {3, 2}, boundaries fall at 3, 5, 7
  // and so on, giving 12,34,56,789. A size of 0 ends grouping, which also keeps the final
  // remainder from dividing by 0.
  int boundary = 0;
  for (int size : sizes) {
    if (size == 0) return false;
    boundary += size;
    if (digitsRight <= boundary) return digitsRight == boundary;
  }
  return !sizes.empty() && (digitsRight - boundary) % sizes.back() == 0;
}

// Text for NaN and the infinities.
std::string NonFinite(double value, const Culture& culture) {
  // Must come first: NaN fails the comparison below and would read as "Infinity".
  if (std::isnan(value)) return "NaN";
  return value < 0 ? culture.NegativeSign() + "Infinity" : "Infinity";
}

// Meaningful only after rounding, so that -0.4 shown without decimals is "0" and not "-0".
bool ShowsSign(const DecimalDigits& digits) { return digits.Negative() && !digits.IsZero(); }

// Digits of the integer part (at least `minimum`), grouped when asked, appended to text.
void AppendIntegerPart(std::string& text, const DecimalDigits& digits, int minimum, const Culture* grouping) {
  const int own = digits.IsZero() ? 0 : std::max(digits.Point(), 0);
  const int shown = std::max(own, minimum);
  // For 5 with a minimum of 2, own is 1 and the first index is -1, which yields "05".
  const int firstDigit = own - shown;  // negative indices read as leading zeros
  std::size_t length = static_cast<std::size_t>(shown);
  if (grouping != nullptr) {
    // Counts the separators the writing loop will insert, so the text grows at most once.
    for (int right = 1; right < shown; ++right) {
      if (IsGroupBoundary(right, grouping->GroupSizes())) length += grouping->GroupSeparator().size();
    }
  }
  text.reserve(text.size() + length);
  for (int i = 0; i < shown; ++i) {
    text.push_back(digits.Digit(firstDigit + i));
    // No separator follows the last digit, hence the test for right > 0.
    const int right = shown - 1 - i;
    if (grouping != nullptr && right > 0 && IsGroupBoundary(right, grouping->GroupSizes())) {
      text += grouping->GroupSeparator();
    }
  }
}

void AppendFraction(std::string& text, const DecimalDigits& digits, int from, int count, const Culture& culture) {
  // Leaves out the separator as well; General relies on this when no digits remain after the
  // point.
  if (count <= 0) return;
  text.reserve(text.size() + culture.DecimalSeparator().size() + static_cast<std::size_t>(count));
  text += culture.DecimalSeparator();
  // A negative `from` supplies the zeros after the point: 0.05 has point -1, so two decimals read
  // indices -1 and 0, "05".
  for (int i = 0; i < count; ++i) text.push_back(digits.Digit(from + i));
}

std::string FormatCustom(DecimalDigits digits, const Pattern& pattern, const Culture& culture) {
  // Works on its own copy, and must precede the use of Point() below: 9.96 in "0.0" moves the
  // point from 1 to 2.
  digits.RoundToFraction(pattern.fractionDigits);
  std::string text;
  if (ShowsSign(digits)) text = culture.NegativeSign();
  AppendIntegerPart(text, digits, pattern.integerDigits, nullptr);
  AppendFraction(text, digits, digits.Point(), pattern.fractionDigits, culture);
  return text;
}

}  // namespace

std::string NumberFormat::Grouped(float value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value, culture);
  return Grouped(DecimalDigits::FromBinary(value, FLOAT_DIGITS), culture);
}

std::string NumberFormat::Grouped(double value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value, culture);
  return Grouped(DecimalDigits::FromBinary(value, DOUBLE_DIGITS), culture);
}

std::string NumberFormat::Grouped(DecimalDigits digits, const Culture& culture) {
  digits.RoundToFraction(0);
  std::string text;
  if (ShowsSign(digits)) text = culture.NegativeSign();
  // The minimum of 1 makes zero read "0", and passing the culture turns grouping on.
  AppendIntegerPart(text, digits, 1, &culture);
  return text;
}

std::string NumberFormat::Custom(float value, std::string_view pattern, const Culture& culture) {
  // Parsed before the finite test, so a bad pattern throws even for NaN.
  const Pattern parsed = ParsePattern(pattern);
  if (!std::isfinite(value)) return NonFinite(value, culture);
  return FormatCustom(DecimalDigits::FromBinary(value, FLOAT_DIGITS), parsed, culture);
}

std::string NumberFormat::Custom(double value, std::string_view pattern, const Culture& culture) {
  const Pattern parsed = ParsePattern(pattern);
  if (!std::isfinite(value)) return NonFinite(value, culture);
  return FormatCustom(DecimalDigits::FromBinary(value, DOUBLE_DIGITS), parsed, culture);
}

std::string NumberFormat::Custom(DecimalDigits digits, std::string_view pattern, const Culture& culture) {
  return FormatCustom(digits, ParsePattern(pattern), culture);
}

std::string NumberFormat::General(float value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value, culture);
  const DecimalDigits digits = DecimalDigits::FromBinary(value, FLOAT_DIGITS);
  if (digits.IsZero()) return "0";  // -0 included
  std::string text;
  if (digits.Negative()) text = culture.NegativeSign();
  const int point = digits.Point();
  // 1234567 has point 7 and stays fixed, while 10000000 has point 8 and becomes "1E+07".
  if (point > GENERAL_MAX_POINT || point < GENERAL_MIN_POINT) {
    text.push_back(digits.Digit(0));
    AppendFraction(text, digits, 1, digits.Count() - 1, culture);
    // The stored point stands before the first digit and the written one after it, so the exponent
    // is one less: 0.00001 has point -4 and gives "E-05".
    const int exponent = point - 1;
    text.push_back('E');
    if (exponent < 0) {
      text += culture.NegativeSign();
    } else {
      text.push_back('+');
    }
    const int magnitude = std::abs(exponent);  // at most 45 for a float
    text.push_back(static_cast<char>('0' + magnitude / 10));
    text.push_back(static_cast<char>('0' + magnitude % 10));
    return text;
  }
  AppendIntegerPart(text, digits, 1, nullptr);
  // For 1500 the digits are "15" and point is 4, so the count is -2 and nothing is added.
  AppendFraction(text, digits, point, digits.Count() - point, culture);
  return text;
}

}  // namespace engine
