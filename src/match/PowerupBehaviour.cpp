/*
 * Turns a caught power-up into its effect: the type name picks the immediate feedback, then the
 * controller runs the record's actions and the object is switched off. SetPowerup must come first,
 * since the catch reads the record.
 */
#include "match/PowerupBehaviour.h"

#include "audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/Powerup.h"
#include "match/PowerupController.h"
#include "match/PowerupCountdown.h"
#include "match/UImanager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Tweener.h"
#include "progress/Stats.h"

namespace brinewick {
namespace {

// Only the number shown in the popup; PowerupActions adds the coins from its own constant, so
// change both together.
constexpr int DIAMOND_VALUE = 1000;

}  // namespace

void PowerupBehaviour::SetPowerup(engine::Handle<Powerup> record) {
  powerup = std::move(record);
  Object().SetName(powerup->name);
}

void PowerupBehaviour::ActivatePowerup() {
  if (Stats::instance) Stats::instance->powerupTaked += 1;
  if (powerup->name == "Clessidra") {
    const auto seconds = static_cast<float>(LevelManager::link->clessidraTime);
    // Both totals grow, because the clock's bar is the ratio between them.
    PowerupCountdown::timer += seconds;
    PowerupCountdown::timeRemaining += seconds;
    // Set before the controller call below, which takes this duration as the effect's time.
    powerup->duration = seconds;
  } else if (powerup->name == "Diamond") {
    const engine::Vector3 place = Object().GetTransform().Position();
    UImanager::link->CreateScore({place.x, place.y, 0}, DIAMOND_VALUE);
    if (AudioManager::instance) AudioManager::instance->PlayBonusSFX();
  } else {
    if (AudioManager::instance) {
      AudioManager::instance->ResetSFX();
      AudioManager::instance->PlayBonusSFX();
    }
  }
  if (controller) controller->ActivatePowerup(*powerup);
  Object().SetActive(false);
}

void PowerupBehaviour::Disabled() { engine::Tweener::Cancel(Object()); }

}  // namespace brinewick
