#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/Culture.h"
#include "platform/text/DecimalDigits.h"

namespace engine {

// The number formats the game shows, in a given culture.
//
// Rounding: a float is first rounded to 7 and a double to 15 significant digits of its exact
// binary value, then to the format's precision; both steps round halves away from zero. So 0.05f
// (0.0500000007…) and 0.25f give "0.1" and "0.3" in "0.0", 2.5 gives "3" in "0", and 2.4999998f,
// whose 7 digits read 2.500000, gives "3" too. Integers are exact. A result that rounds to zero
// never carries a minus sign. NaN and infinities read "NaN", "Infinity" and the culture's minus
// before "Infinity".
class NumberFormat {
 public:
  // "{0:n0}" and "{0:N0}": digit groups of the culture, no decimals.
  template <std::integral T>
  static std::string Grouped(T value, const Culture& culture) {
    return Grouped(FromInteger(value), culture);
  }
  static std::string Grouped(float value, const Culture& culture);
  static std::string Grouped(double value, const Culture& culture);

  // Custom patterns of zeros with an optional decimal point, such as "0", "00" and "0.0": as many
  // decimals as zeros after the point, the integer part padded with zeros to the count before it,
  // no grouping. Throws std::invalid_argument for any other pattern.
  template <std::integral T>
  static std::string Custom(T value, std::string_view pattern, const Culture& culture) {
    return Custom(FromInteger(value), pattern, culture);
  }
  static std::string Custom(float value, std::string_view pattern, const Culture& culture);
  static std::string Custom(double value, std::string_view pattern, const Culture& culture);

  // A float's default text: at most 7 significant digits, trailing zeros dropped, exponent form
  // ("1E-05", "1.234568E+07") when the decimal exponent is below -4 or above 6.
  static std::string General(float value, const Culture& culture);

  // An integer's default text: its digits with the culture's minus sign.
  template <std::integral T>
  static std::string Integer(T value, const Culture& culture) {
    return Custom(FromInteger(value), "0", culture);
  }

 private:
  template <std::integral T>
  static DecimalDigits FromInteger(T value) {
    if constexpr (std::is_signed_v<T>) {
      // Negating in unsigned arithmetic keeps the most negative value exact.
      std::uint64_t magnitude = static_cast<std::uint64_t>(value);
      return DecimalDigits::FromInteger(value < 0, value < 0 ? 0 - magnitude : magnitude);
    } else {
      return DecimalDigits::FromInteger(false, value);
    }
  }

  static std::string Grouped(DecimalDigits digits, const Culture& culture);
  static std::string Custom(DecimalDigits digits, std::string_view pattern, const Culture& culture);
};

}  // namespace engine
