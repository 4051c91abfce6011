/*
 * Draws integers and floats from a seeded generator, unless scripted values are waiting. Both
 * Range overloads take from the script first, and such a draw leaves the generator's state
 * unmoved.
 */
#include "platform/loop/Random.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

// SplitMix advances seed by reference, so the two words differ and cannot both be zero, a state
// the generator would never leave. Seeding also drops pending scripted values, so Script must come
// after it.
void Random::Seed(std::uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
  script_.clear();
}

// xoroshiro128+
std::uint64_t Random::Next() {
  const std::uint64_t s0 = state_[0];
  std::uint64_t s1 = state_[1];
  const std::uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = Rotl(s0, 24) ^ s1 ^ (s1 << 16);
  state_[1] = Rotl(s1, 37);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (!script_.empty()) {
    const double value = script_.front();
    script_.pop_front();
    const bool inRange = maxExclusive <= minInclusive ? value == minInclusive
                                                      : value >= minInclusive && value < maxExclusive;
    // A fractional value such as 2.5 is refused even when it lies within the range.
    if (!inRange || value != static_cast<int>(value)) {
      throw std::logic_error("scripted draw " + std::to_string(value) + " is outside [" +
                             std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    }
    return static_cast<int>(value);
  }
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widening to 64 bits first keeps the subtraction from overflowing for ranges wider than an int.
  // For a span of 10 the limit below ends in 610, and the six draws from there to UINT64_MAX are
  // redrawn.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do draw = Next();
  while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (!script_.empty()) {
    const double value = script_.front();
    script_.pop_front();
    if (value < minInclusive || value > maxInclusive) {
      throw std::logic_error("scripted draw " + std::to_string(value) + " is outside [" +
                             std::to_string(minInclusive) + ", " + std::to_string(maxInclusive) + "]");
    }
    return static_cast<float>(value);
  }
  // The shift keeps 53 bits, which a double holds exactly; dividing by the largest such value lets
  // the upper end be reached.
  const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

void Random::Script(const std::vector<double>& values) { script_.insert(script_.end(), values.begin(), values.end()); }

}  // namespace engine
