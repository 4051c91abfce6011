/*
 * Holds the id of one pending purchase between opening the panel and the confirm tap, which hides
 * the panel before announcing the id through GameEvents.
 */
#include "menu/ConfirmController.h"

#include "menu/GameEvents.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {

void ConfirmController::Started() {
  NotEnoughCoinsWarning::Started();
  link = this;
}

void ConfirmController::Destroyed() {
  if (link == this) link = nullptr;
}

void ConfirmController::ActiveConfirmPanel(const std::string& name) {
  nome = name;
  confirmPanel->SetActive(true);
}

void ConfirmController::ConfirmBUY() {
  confirmPanel->SetActive(false);
  GameEvents::current->EnterConfirm(nome);
}

}  // namespace brinewick
