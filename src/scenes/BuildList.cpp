/*
 * Keeps one table pairing each scene's name with the function that builds it; the name list, the
 * lookup and the registration all read from it. Register installs the English captions, then gives
 * the runtime one builder per row.
 */
#include "scenes/BuildList.h"

#include <algorithm>
#include <array>

#include "platform/loop/Runtime.h"
#include "scenes/EnglishCaptions.h"
#include "scenes/IntroScene.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"
#include "scenes/TutorialScene.h"

namespace brinewick {
namespace {

struct Scene {
  std::string_view name;
  void (*build)(engine::Runtime& runtime, const AppHooks& hooks);
};

// Row order is the build index, so moving a row changes which scene an index loads. Game and
// Mystery share one builder, which receives only the runtime.
constexpr std::array<Scene, 5> SCENES{{
    {BuildList::INTRO, [](engine::Runtime& r, const AppHooks&) { IntroScene::Build(r); }},
    {BuildList::MENU, [](engine::Runtime& r, const AppHooks& hooks) { MenuScene::Build(r, hooks); }},
    {BuildList::GAME, [](engine::Runtime& r, const AppHooks&) { MatchScene::Build(r); }},
    {BuildList::MYSTERY, [](engine::Runtime& r, const AppHooks&) { MatchScene::Build(r); }},
    {BuildList::TUTORIAL, [](engine::Runtime& r, const AppHooks&) { TutorialScene::Build(r); }},
}};

// Derived from SCENES at compile time, so the names can't drift from the rows in order or number.
constexpr std::array<std::string_view, SCENES.size()> NAMES = [] {
  std::array<std::string_view, SCENES.size()> names{};
  for (std::size_t i = 0; i < SCENES.size(); ++i) names[i] = SCENES[i].name;
  return names;
}();

}  // namespace

std::span<const std::string_view> BuildList::Names() { return NAMES; }

bool BuildList::Has(std::string_view name) { return std::find(NAMES.begin(), NAMES.end(), name) != NAMES.end(); }

void BuildList::Register(engine::Runtime& runtime, const AppHooks& hooks) {
  EnglishCaptions::Install();
  for (const Scene& scene : SCENES) {
    // The hooks are captured by value: the default argument is a temporary that would be gone by
    // the time a scene is built.
    runtime.RegisterScene(std::string(scene.name), [build = scene.build, hooks](engine::Runtime& r) { build(r, hooks); });
  }
}

}  // namespace brinewick
