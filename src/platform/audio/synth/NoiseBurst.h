#pragma once

#include "platform/audio/synth/Envelope.h"

namespace engine {

// Filtered white noise under an envelope: clicks, splashes, hiss. The cutoff may sweep exponentially
// over the burst's whole length.
struct NoiseBurst {
  enum class Band { LOW, BAND, HIGH };

  double held = 0.01;
  Envelope envelope;
  Band band = Band::BAND;
  double cutoff = 2000;
  double endCutoff = 0;  // when set, the cutoff sweeps to it
  double resonance = 0.707;
  double gain = 1;
};

}  // namespace engine
