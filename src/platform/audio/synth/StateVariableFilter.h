#pragma once

namespace engine {

// A two-pole resonant filter whose cutoff may change on every sample without blowing up (the
// trapezoidal state-variable form), giving low-, band- and high-pass outputs at once.
class StateVariableFilter {
 public:
  struct Output {
    double low;
    double band;
    double high;
  };

  // `resonance` is the quality factor: 0.707 is flat, higher rings at the cutoff.
  Output Process(double input, double cutoffHz, double resonance, double sampleRate);

 private:
  double state1_ = 0;
  double state2_ = 0;
};

}  // namespace engine
