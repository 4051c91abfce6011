#include "platform/audio/synth/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/audio/synth/EffectRecipes.h"
#include "platform/audio/synth/MenuTune.h"

namespace engine {

namespace {

struct Recipe {
  std::string_view name;
  void (*render)(SampleBuffer&);
  double peak;  // loudest sample as a share of full scale: the clicks sit well under the fanfare
  bool loops;
};

constexpr Recipe RECIPES[] = {
    {"sfx_button_default", EffectRecipes::ButtonClick, 0.4, false},
    {"sfx_button_island", EffectRecipes::WoodenKnock, 0.5, false},
    {"sfx_victory", EffectRecipes::Fanfare, 0.7, false},
    {"sfx_gameover", EffectRecipes::SadPhrase, 0.6, false},
    {"sfx_movement", EffectRecipes::SoftTick, 0.3, false},
    {"sfx_shark", EffectRecipes::SharkGrowl, 0.55, false},
    {"sfx_bonus", EffectRecipes::Sparkle, 0.5, false},
    {"sfx_wheel", EffectRecipes::WheelRatchet, 0.4, false},
    {"sfx_popup_wheel", EffectRecipes::Pop, 0.5, false},
    {"sfx_shore", EffectRecipes::ShoreSplash, 0.55, false},
    {"music_menu", MenuTune::Render, 0.5, true},
};

const Recipe* Find(std::string_view name) {
  const auto* found = std::find_if(std::begin(RECIPES), std::end(RECIPES),
                                   [name](const Recipe& recipe) { return recipe.name == name; });
  return found == std::end(RECIPES) ? nullptr : found;
}

// A fixed noise seed per clip, so a clip's samples do not depend on what was made before it.
std::uint64_t SeedFor(std::string_view name) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

}  // namespace

std::optional<PcmClip> ClipSynthesizer::Synthesize(const SoundClip& clip) {
  const Recipe* recipe = Find(clip.name);
  if (!recipe) return std::nullopt;
  SampleBuffer buffer(SampleCount(clip.duration), recipe->loops, SeedFor(clip.name));
  recipe->render(buffer);
  return buffer.ToPcm(recipe->peak);
}

bool ClipSynthesizer::Knows(std::string_view clipName) { return Find(clipName) != nullptr; }

bool ClipSynthesizer::Loops(std::string_view clipName) {
  const Recipe* recipe = Find(clipName);
  return recipe && recipe->loops;
}

std::size_t ClipSynthesizer::SampleCount(float duration) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, static_cast<double>(duration)) * PcmClip::SAMPLE_RATE));
}

}  // namespace engine
