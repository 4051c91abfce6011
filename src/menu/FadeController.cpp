/*
 * Fades a scene in at start; SelectNextScene stores the target name before triggering the
 * fade-out, because LoadScene reads that name when the clip ends.
 */
#include "menu/FadeController.h"

#include "platform/loop/Runtime.h"
#include "platform/ui/Animator.h"

namespace brinewick {

void FadeController::Created() { animator = FindComponent<engine::Animator>(); }

void FadeController::Started() {
  actualScene = GetRuntime().ActiveSceneName();
  animator->SetTrigger(actualScene == "Game" ? "FadeInGame" : "FadeIn");
}

void FadeController::SelectNextScene(const std::string& value) {
  scena = value;
  animator->SetTrigger(actualScene == "Game" ? "FadeOutGame" : "FadeOut");
}

void FadeController::LoadScene() { GetRuntime().LoadScene(scena); }

}  // namespace brinewick
