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
  double peak;  // loudest sample as a share of full scale
  bool loops;
};

// Every effect peaks at -3 dBFS, loud and clear of clipping; the sound player's volumes set their
// balance. The music sits under them.
constexpr double EFFECT_PEAK = 0.7079457843841379;  // 10^(-3/20)
constexpr double MUSIC_PEAK = 0.5;

constexpr Recipe RECIPES[] = {
    {"sfx_button_default", EffectRecipes::ButtonClick, EFFECT_PEAK, false},
    {"sfx_button_island", EffectRecipes::WoodenKnock, EFFECT_PEAK, false},
    {"sfx_victory", EffectRecipes::Fanfare, EFFECT_PEAK, false},
    {"sfx_gameover", EffectRecipes::SadPhrase, EFFECT_PEAK, false},
    {"sfx_movement", EffectRecipes::SoftTick, EFFECT_PEAK, false},
    {"sfx_shark", EffectRecipes::SharkGrowl, EFFECT_PEAK, false},
    {"sfx_bonus", EffectRecipes::Sparkle, EFFECT_PEAK, false},
    {"sfx_wheel", EffectRecipes::WheelRatchet, EFFECT_PEAK, false},
    {"sfx_popup_wheel", EffectRecipes::Pop, EFFECT_PEAK, false},
    {"sfx_shore", EffectRecipes::ShoreSplash, EFFECT_PEAK, false},
    {"music_menu", MenuTune::Render, MUSIC_PEAK, true},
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

std::size_t ClipSynthesizer::SampleCount(float duration) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, static_cast<double>(duration)) * PcmClip::SAMPLE_RATE));
}

}  // namespace engine
