#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A number as significant decimal digits and the place of its decimal point:
// value = ±0.d1 d2 … dn × 10^Point(). No digits means zero. Rounding keeps halves away from zero.
class DecimalDigits {
 public:
  // Enough for any 64-bit integer and for the 15 digits kept of a double.
  static constexpr int CAPACITY = 20;

  static DecimalDigits FromInteger(bool negative, std::uint64_t magnitude);

  // The exact decimal value of a finite binary number, rounded to `significant` digits (1..CAPACITY).
  static DecimalDigits FromBinary(double value, int significant);

  // Keeps the digits down to 10^-decimals (decimals may be negative or zero).
  void RoundToFraction(int decimals);

  bool Negative() const { return negative; }
  bool IsZero() const { return count == 0; }
  int Count() const { return count; }
  int Point() const { return point; }

  // The digit at index i of d1 d2 … (0-based); '0' outside the stored digits, on either side.
  char Digit(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

 private:
  // Drops every digit from `keep` on, rounding up when the first dropped digit is 5 or more.
  void RoundAt(int keep);
  void TrimTrailingZeros();

  // One slot more than kept, for the digit that decides the rounding.
  std::array<char, CAPACITY + 1> digits{};
  int count = 0;
  int point = 0;
  bool negative = false;
};

}  // namespace engine
