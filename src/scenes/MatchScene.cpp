/*
 * Assembles the match scene in one pass, for both the numbered levels and the Mystery mode. The
 * canvas and the HUD are made early because later builders attach to them.
 */
#include "scenes/MatchScene.h"

#include "match/LevelManager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/kit/UiBoxes.h"
#include "scenes/MatchBoats.h"
#include "scenes/MatchDressing.h"
#include "scenes/MatchGrid.h"
#include "scenes/MatchHud.h"
#include "scenes/SceneFader.h"

namespace brinewick {

void MatchScene::Build(engine::Runtime& runtime) {
  // Any scene name other than "Game" is built as Mystery.
  const bool mystery = runtime.ActiveSceneName() != "Game";
  // The match rules come first: every other piece reads them when it is created.
  runtime.CreateObject("LevelManager").AddComponent<LevelManager>();
  engine::SceneObject& canvas = engine::UiBoxes::Canvas(runtime, "UI_Canvas", CANVAS_SORTING_ORDER);
  engine::SceneObject& hud = MatchHud::Build(canvas, mystery);
  MatchDressing::BuildBackground(runtime);
  MatchGrid::Build(runtime);
  MatchGrid::BuildPowerups(runtime, hud);
  MatchBoats::Build(runtime);
  MatchDressing::BuildAnimations(runtime, hud);
  MatchDressing::BuildIntro(canvas, mystery);
  // Runs after the animations and the intro, since it finds their labels by name and skips those
  // not there yet.
  MatchHud::RestyleDressing(canvas, hud, mystery);
  SceneFader::Add(runtime);
}

}  // namespace brinewick
