#pragma once

#include <array>
#include <utility>
#include <vector>

#include "match/Powerup.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

// Creates power-up objects at grid cells and times the active ones.
class PowerupController : public engine::Component {
 public:
  std::vector<engine::Template> powerupTemplates;  // by kind index
  std::vector<Powerup> powerups;                   // by kind index
  // Active records and their remaining seconds, in the order they were caught.
  std::vector<std::pair<engine::Handle<Powerup>, float>> activePowerups;
  std::vector<engine::Handle<Powerup>> keys;
  engine::SceneObject* folder = nullptr;
  std::array<engine::SceneObject*, 4> foldersRiga0{}, foldersRiga1{}, foldersRiga2{}, foldersRiga3{};
  // The bottom row's cells: a power-up stepping down there is caught at its cell, not at its template's place.
  std::array<engine::SceneObject*, 4> foldersRiga4{};

  engine::SceneObject& SpawnPowerup(int colonnaIndex, int typeIndex, int rigaIndex);
  engine::SceneObject& SpawnPowerupTutorial(int colonnaIndex, int rigaIndex, const engine::Template& tmpl);
  void ActivatePowerup(Powerup& powerup);
  // A weak handle to one of its records: it reads empty once this controller is gone.
  engine::Handle<Powerup> RecordHandle(Powerup& record);
  void HandleActivePowerup();

 protected:
  void Update(float seconds) override;

 private:
  void PlaceAtCell(engine::SceneObject& object, int colonnaIndex, int rigaIndex);
  void RebuildKeys();
};

}  // namespace brinewick
