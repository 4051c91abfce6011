/*
 * Carries out what the power-ups do: a slow-down with a start and an end, an extra life and a
 * fixed sum of coins. Created collects the scene's managers, and the other methods use those
 * handles without testing them, so they must run after it and in a scene that holds those
 * managers.
 */
#include "match/PowerupActions.h"

#include "audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/PowerupCountdown.h"
#include "match/UImanager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/HandleOrNone.h"
#include "platform/scene/SceneObject.h"
#include "progress/GameManager.h"

namespace brinewick {
namespace {

constexpr int DIAMOND_COINS = 1000;
constexpr float SLOW_TICK_PITCH_DROP = 0.25f;  // the tick sound plays at pitch 0.75

void SetTickPitchDrop(float drop) {
  if (AudioManager::instance) AudioManager::instance->pitchSlow = drop;
}

}  // namespace

void PowerupActions::Created() {
  engine::Runtime& runtime = GetRuntime();
  matrixManager = HandleOrNone(runtime.FindComponentInScene<MatrixManager>());
  uiMG = HandleOrNone(runtime.FindComponentInScene<UImanager>());
  lvMG = HandleOrNone(runtime.FindComponentInScene<LevelManager>());
  powerupCountdown = HandleOrNone(FindComponent<PowerupCountdown>());
}

void PowerupActions::SlowDownTimeStartAction() {
  powerupCountdown->clockObject->SetActive(true);
  // Doubles the current value, so 1 becomes 2 and a second start before an end would make it 4;
  // PowerupController::ActivatePowerup only extends the time of a record that is already active.
  matrixManager->clockTime = matrixManager->clockTime + matrixManager->clockTime;
  uiMG->ActivePowerupImage("Clessidra");
  SetTickPitchDrop(SLOW_TICK_PITCH_DROP);
}

void PowerupActions::SlowDownTimeEndAction() {
  // The endless mode keeps shortening the default during a slow-down, so this is the shortened one.
  matrixManager->clockTime = matrixManager->defaultClockTime;
  uiMG->DisablePowerupImage();
  SetTickPitchDrop(0);
}

void PowerupActions::AddLife() { lvMG->AddLife(); }

void PowerupActions::AddDiamondMoney() {
  GameManager::instance->AddActualMoney(DIAMOND_COINS);
  uiMG->RefreshMoney();
}

}  // namespace brinewick
