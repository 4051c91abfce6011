#pragma once

#include <cstdint>
#include <limits>

namespace brinewick {

// Coin and counter arithmetic that stops at the 32-bit limits instead of wrapping around: a balance
// near the top (a hostile save can hold one) never turns negative by adding to it.
class Saturating {
 public:
  static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
    return Clamp(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
  }
  static constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    return Clamp(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
  }

 private:
  static constexpr std::int32_t Clamp(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
  }
};

}  // namespace brinewick
