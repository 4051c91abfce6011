/*
 * Filters one sample per call, working out the coefficients afresh from that call's cutoff while
 * the two states carry the signal's history, so each signal needs its own filter and its samples
 * in order.
 */
#include "platform/audio/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

StateVariableFilter::Output StateVariableFilter::Process(double input, double cutoffHz, double resonance,
                                                         double sampleRate) {
  // Keep the cutoff below Nyquist, where the tangent would run off.
  const double cutoff = std::clamp(cutoffHz, 10.0, sampleRate * 0.49);
  const double g = std::tan(std::numbers::pi * cutoff / sampleRate);
  // The floor keeps a zero resonance from dividing by zero and limits k to 20.
  const double k = 1 / std::max(resonance, 0.05);
  const double a1 = 1 / (1 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - state2_;
  const double v1 = a1 * state1_ + a2 * v3;
  const double v2 = state2_ + a2 * state1_ + a3 * v3;
  state1_ = 2 * v1 - state1_;
  state2_ = 2 * v2 - state2_;
  return {.low = v2, .band = v1, .high = input - k * v1 - v2};
}

}  // namespace engine
