/*
 * Turns integers and binary floating-point numbers into exact decimal digits and rounds those
 * digits. FromBinary splits a double into mantissa and power of two, takes the 64-bit path through
 * FromInteger when the value fits, and otherwise multiplies out the full number in base 10^9. Both
 * paths end in RoundAt, which RoundToFraction also uses. Stored digits have no trailing zeros, and
 * zero is an empty digit list with point 0.
 */
#include "platform/text/DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// A non-negative integer in base 10^9, least significant limb first. The longest exact value, a
// subnormal's mantissa × 5^1074, has 767 decimal digits.
constexpr std::uint32_t LIMB_BASE = 1000000000;
constexpr int LIMB_DIGITS = 9;
// 90 limbs hold 810 digits, enough for the 767 of the longest value.
constexpr int MAX_LIMBS = 90;

struct BigInteger {
  // Left uninitialized; only the first `size` limbs have meaning.
  std::array<std::uint32_t, MAX_LIMBS> limbs;
  int size = 0;
};

// factor < 2^32, so limb × factor + carry stays below 2^64.
void Multiply(BigInteger& number, std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < number.size; ++i) {
    std::uint64_t product = number.limbs[i] * factor + carry;
    number.limbs[i] = static_cast<std::uint32_t>(product % LIMB_BASE);
    carry = product / LIMB_BASE;
  }
  // The carry can exceed one limb, since a factor may be above 10^9, so this may append two.
  while (carry != 0) {
    number.limbs[number.size++] = static_cast<std::uint32_t>(carry % LIMB_BASE);
    carry /= LIMB_BASE;
  }
}

// Multiplies by base^exponent, `chunk` (= base^chunkExponent, below 2^32) at a time.
void MultiplyByPower(BigInteger& number, std::uint64_t base, int exponent, std::uint64_t chunk,
                     int chunkExponent) {
  for (; exponent >= chunkExponent; exponent -= chunkExponent) Multiply(number, chunk);
  // What remains is a smaller power than the chunk, so it also stays below 2^32.
  std::uint64_t rest = 1;
  for (; exponent > 0; --exponent) rest *= base;
  if (rest != 1) Multiply(number, rest);
}

// Writes the decimal digits of value (at most 20) to out, most significant first; returns the count.
int WriteDigits(std::uint64_t value, char* out) {
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  return count;
}

}  // namespace

DecimalDigits DecimalDigits::FromInteger(bool negative, std::uint64_t magnitude) {
  DecimalDigits result;
  result.negative = negative;
  if (magnitude == 0) return result;
  result.count = WriteDigits(magnitude, result.digits.data());
  // Set before trimming, so the dropped zeros still count: 1200 is stored as "12" with point 4.
  result.point = result.count;
  result.TrimTrailingZeros();
  return result;
}

DecimalDigits DecimalDigits::FromBinary(double value, int significant) {
  // Keeps significant + 1 within the digit array.
  significant = std::clamp(significant, 1, CAPACITY);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  // A biased exponent of 0 marks zero or a subnormal, which has no implicit leading bit and keeps
  // the fixed exponent -1074.
  if (biasedExponent != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biasedExponent - 1075;
  }
  const bool negative = std::signbit(value);
  if (mantissa == 0) return FromInteger(negative, 0);
  // An odd mantissa keeps the power, and so the big number, as small as possible. 0.5 becomes 1 ×
  // 2^-1. Zero has returned already, as its 64 trailing zeros would make the shift undefined.
  const int trailingZeros = std::countr_zero(mantissa);
  mantissa >>= trailingZeros;
  exponent += trailingZeros;

  // value = mantissa × 2^exponent. Whole numbers below 2^64 need no big arithmetic.
  if (exponent >= 0 && std::bit_width(mantissa) + exponent <= 64) {
    DecimalDigits result = FromInteger(negative, mantissa << exponent);
    result.RoundAt(significant);
    return result;
  }

  // Otherwise build the exact digits: mantissa × 2^exponent, or mantissa × 5^-exponent / 10^-exponent.
  BigInteger number;
  for (std::uint64_t rest = mantissa; rest != 0; rest /= LIMB_BASE) {
    number.limbs[number.size++] = static_cast<std::uint32_t>(rest % LIMB_BASE);
  }
  int fractionDigits = 0;
  if (exponent > 0) {
    MultiplyByPower(number, 2, exponent, std::uint64_t{1} << 31, 31);
  } else {
    // 0.375 is 3 × 2^-3, so 3 × 5^3 = 375 with three fraction digits.
    MultiplyByPower(number, 5, -exponent, 1220703125, 13);
    fractionDigits = -exponent;
  }

  // Only the leading significant + 1 digits matter: the last of them decides the rounding.
  DecimalDigits result;
  result.negative = negative;
  char limbText[LIMB_DIGITS];
  const int wanted = significant + 1;
  const int total = WriteDigits(number.limbs[number.size - 1], limbText) + LIMB_DIGITS * (number.size - 1);
  for (int i = number.size - 1; i >= 0 && result.count < wanted; --i) {
    const int length = WriteDigits(number.limbs[i], limbText);
    // Lower limbs lose their leading zeros in WriteDigits and get them back here: 42 stands for
    // 000000042.
    const int padding = i == number.size - 1 ? 0 : LIMB_DIGITS - length;
    for (int j = 0; j < padding + length && result.count < wanted; ++j) {
      result.digits[result.count++] = j < padding ? '0' : limbText[j - padding];
    }
  }
  result.point = total - fractionDigits;
  result.TrimTrailingZeros();
  result.RoundAt(significant);
  return result;
}

// `point` digits stand before the decimal point. For 0.05 to one decimal, point is -1 and keep is
// 0; the 5 rounds up to a new leading 1 and point 0, giving 0.1.
void DecimalDigits::RoundToFraction(int decimals) { RoundAt(point + decimals); }

void DecimalDigits::RoundAt(int keep) {
  if (keep >= count) return;
  // The first dropped place is an implied zero left of d1, so the result is zero.
  if (keep < 0) {
    count = 0;
    point = 0;
    return;
  }
  const bool up = digits[keep] >= '5';
  count = keep;
  if (!up) {
    TrimTrailingZeros();
    return;
  }
  int i = keep - 1;
  while (i >= 0 && digits[i] == '9') --i;
  // All kept digits were nines: 9.96 to one decimal becomes "1" with point 2, which is 10.
  if (i < 0) {
    digits[0] = '1';
    count = 1;
    ++point;
  } else {
    ++digits[i];
    // Nines passed over would turn into zeros, so they are cut off instead of stored.
    count = i + 1;
  }
}

void DecimalDigits::TrimTrailingZeros() {
  while (count > 0 && digits[count - 1] == '0') --count;
  if (count == 0) point = 0;
}

}  // namespace engine
