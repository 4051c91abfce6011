#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/SoundClip.h"
#include "platform/audio/synth/PcmClip.h"

namespace engine {

// Makes the samples of the game's clips from our own recipes, by clip name: exactly the clip's
// duration long (rounded to the nearest sample), the same samples on every run.
class ClipSynthesizer {
 public:
  // Raised whenever a recipe changes what it makes, so clips baked by an earlier one are made again.
  static constexpr int VERSION = 2;

  // Nothing for a name without a recipe.
  static std::optional<PcmClip> Synthesize(const SoundClip& clip);
  static bool Knows(std::string_view clipName);
  static std::size_t SampleCount(float duration);
};

}  // namespace engine
