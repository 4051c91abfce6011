/*
 * Turns a clip's name into samples: Find picks the recipe, whose render function draws into a
 * buffer that is then scaled to the recipe's peak.
 */
#include "platform/audio/synth/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace engine {

namespace {

// A fixed noise seed per clip, so a clip's samples do not depend on what was made before it.
std::uint64_t SeedFor(std::string_view name) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::size_t SampleCount(float duration) {
  // Rounding matters because a float such as 0.7 lies slightly below its decimal value: truncation
  // would give 30869 samples, not 30870. A negative duration gives none.
  return static_cast<std::size_t>(std::lround(std::max(0.0, static_cast<double>(duration)) * PcmClip::SAMPLE_RATE));
}

}  // namespace

const ClipRecipe* ClipSynthesizer::Find(std::string_view clipName) const {
  const auto found = std::find_if(recipes_.begin(), recipes_.end(),
                                  [clipName](const ClipRecipe& recipe) { return recipe.name == clipName; });
  // Points into the recipe table, so it is valid only as long as the table; of two recipes with
  // one name, the first wins.
  return found == recipes_.end() ? nullptr : &*found;
}

std::optional<PcmClip> ClipSynthesizer::Synthesize(const SoundClip& clip) const {
  const ClipRecipe* recipe = Find(clip.name);
  if (!recipe) return std::nullopt;
  // The length comes from the clip passed in, not from the recipe's own duration.
  SampleBuffer buffer(SampleCount(clip.duration), recipe->loops, SeedFor(clip.name));
  recipe->render(buffer);
  return buffer.ToPcm(recipe->peak);
}

bool ClipSynthesizer::Knows(std::string_view clipName) const { return Find(clipName) != nullptr; }

}  // namespace engine
