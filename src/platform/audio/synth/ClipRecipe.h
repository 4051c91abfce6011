#pragma once

#include <string>
#include <string_view>

#include "platform/audio/SoundClip.h"
#include "platform/audio/synth/SampleBuffer.h"

namespace engine {

// One clip as a game makes it: the name and length its sources play it by, and how its samples are
// drawn. A game hands its table of these to the synthesizer.
struct ClipRecipe {
  std::string_view name;
  float duration;                    // seconds at pitch 1
  bool loops;                        // made to repeat without a seam
  void (*render)(SampleBuffer&);     // draws the clip into a buffer already sized to its length
  double peak;                       // loudest sample as a share of full scale

  SoundClip Clip() const { return {std::string(name), duration}; }
};

}  // namespace engine
