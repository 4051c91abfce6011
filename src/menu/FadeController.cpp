#include "menu/FadeController.h"

#include "platform/loop/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"

namespace brinewick {

void FadeController::Created() { animator = FindComponent<engine::Animator>(); }

void FadeController::Started() {
  actualScene = GetRuntime().ActiveSceneName();
  animator->SetTrigger(actualScene == "Game" ? "FadeInGame" : "FadeIn");
}

void FadeController::SelectNextScene(const std::string& value) {
  // Nothing is tapped any more in a scene on its way out: not a second box, nor a locked one's panel.
  if (engine::Canvas* canvas = engine::Canvas::Of(Object())) canvas->HoldTaps(engine::Canvas::UNTIL_THE_SCENE_CHANGES);
  scena = value;
  animator->SetTrigger(actualScene == "Game" ? "FadeOutGame" : "FadeOut");
}

void FadeController::LoadScene() { GetRuntime().LoadScene(scena); }

}  // namespace brinewick
