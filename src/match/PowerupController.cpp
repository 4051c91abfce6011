#include "match/PowerupController.h"

#include <algorithm>

#include "match/MatrixManager.h"
#include "match/PowerupBehaviour.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {
namespace {

void Run(const std::vector<std::function<void()>>& actions) {
  for (const auto& action : actions) {
    if (action) action();
  }
}

}  // namespace

void PowerupController::Update(float) { HandleActivePowerup(); }

engine::SceneObject& PowerupController::SpawnPowerup(int colonnaIndex, int typeIndex, int rigaIndex) {
  engine::SceneObject& object = GetRuntime().CopyTemplate(powerupTemplates.at(typeIndex), folder);
  PowerupBehaviour& behaviour = *object.FindComponent<PowerupBehaviour>();
  behaviour.controller = engine::HandleOf(*this);
  behaviour.SetPowerup(RecordHandle(powerups.at(typeIndex)));
  PlaceAtCell(object, colonnaIndex, rigaIndex);
  return object;
}

engine::SceneObject& PowerupController::SpawnPowerupTutorial(int colonnaIndex, int rigaIndex,
                                                             const engine::Template& tmpl) {
  engine::SceneObject& object = GetRuntime().CopyTemplate(tmpl, folder);
  // The tutorial's power-up component is a PowerupBehaviour; its record comes with the template.
  if (auto* behaviour = object.FindComponent<PowerupBehaviour>()) behaviour->controller = engine::HandleOf(*this);
  PlaceAtCell(object, colonnaIndex, rigaIndex);
  return object;
}

void PowerupController::PlaceAtCell(engine::SceneObject& object, int colonnaIndex, int rigaIndex) {
  const std::array<engine::SceneObject*, 4>* markers = nullptr;
  switch (rigaIndex) {
    case 0: markers = &foldersRiga0; break;
    case 1: markers = &foldersRiga1; break;
    case 2: markers = &foldersRiga2; break;
    case 3: markers = &foldersRiga3; break;
    case 4: markers = &foldersRiga4; break;
    default: return;  // off the grid: the template's own position
  }
  const engine::SceneObject* cell = markers->at(colonnaIndex);
  if (cell) object.GetTransform().SetPosition(cell->GetTransform().Position());  // a scene may leave a row out
}

engine::Handle<Powerup> PowerupController::RecordHandle(Powerup& record) {
  // Owned with this controller: the record lives exactly as long as the controller does.
  return engine::Handle<Powerup>(std::shared_ptr<Powerup>(shared_from_this(), &record));
}

void PowerupController::ActivatePowerup(Powerup& powerup) {
  auto entry = std::find_if(activePowerups.begin(), activePowerups.end(),
                            [&](const auto& active) { return active.first == &powerup; });
  if (entry != activePowerups.end()) {
    // Caught again while active: only the time grows, the effect does not start twice.
    entry->second += powerup.duration;
  } else {
    Run(powerup.startAction);
    activePowerups.emplace_back(RecordHandle(powerup), powerup.duration);
  }
  RebuildKeys();
}

void PowerupController::HandleActivePowerup() {
  if (activePowerups.empty()) return;
  const float elapsed = GetRuntime().Time().seconds;
  bool keysChanged = false;
  // A snapshot, so entries can end (and end actions can catch new ones) during the pass.
  const std::vector<engine::Handle<Powerup>> snapshot = keys;
  for (const engine::Handle<Powerup>& powerup : snapshot) {
    if (MatrixManager::isDeathAnimation) continue;
    auto entry = std::find_if(activePowerups.begin(), activePowerups.end(),
                              [&](const auto& active) { return active.first == powerup; });
    if (entry == activePowerups.end()) continue;
    if (entry->second > 0) {
      entry->second -= elapsed;
    } else {
      activePowerups.erase(entry);
      Run(powerup->endAction);
      keysChanged = true;
    }
  }
  if (keysChanged) RebuildKeys();
}

void PowerupController::RebuildKeys() {
  keys.clear();
  for (const auto& [powerup, remaining] : activePowerups) keys.push_back(powerup);
}

}  // namespace brinewick
