#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// The engine's one random source: a small generator of our own (same sequence on every standard
// library), seeded explicitly. Tests can script the exact values of the next draws.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);
  // An integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  // The next draws answer these values, in order, before the generator is used again. A scripted value
  // outside the asked range is a fault of the test and throws std::logic_error.
  void Script(const std::vector<double>& values);
  std::size_t ScriptedRemaining() const { return script_.size(); }

 private:
  std::uint64_t Next();

  std::uint64_t state_[2] = {};
  std::deque<double> script_;
};

}  // namespace engine
