#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/SoundClip.h"
#include "platform/audio/synth/ClipRecipe.h"
#include "platform/audio/synth/PcmClip.h"

namespace engine {

// Makes the samples of a game's clips from the recipes it is given, by clip name: exactly the clip's
// duration long (rounded to the nearest sample), the same samples on every run. Holds a view of the
// table, which outlives it (a game's constant table).
class ClipSynthesizer {
 public:
  // `version` is raised whenever a recipe, or the signal code under it, changes what it makes, so clips
  // baked by an earlier one are made again.
  ClipSynthesizer(std::span<const ClipRecipe> recipes, int version) : recipes_(recipes), version_(version) {}

  // Nothing for a name without a recipe.
  std::optional<PcmClip> Synthesize(const SoundClip& clip) const;
  bool Knows(std::string_view clipName) const;
  std::span<const ClipRecipe> Recipes() const { return recipes_; }
  // Names the version, for the list of clips it baked.
  std::string Stamp() const { return "synthesizer " + std::to_string(version_); }

 private:
  const ClipRecipe* Find(std::string_view clipName) const;

  std::span<const ClipRecipe> recipes_;
  int version_;
};

}  // namespace engine
