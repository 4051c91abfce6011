#pragma once

#include <cstdint>

#include "match/MatrixManager.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Vector3.h"

namespace engine {
class TextLabel;
}

namespace brinewick {

// The tutorial's grid and script: the match's grid rules with a scripted spawn, two timed falling phases
// instead of a running clock, and the six speech panels. `contatore` counts the script's steps.
class MatrixManagerTutorial : public MatrixManager {
 public:
  static constexpr int FALLING_STEPS = 4;  // one step at start, then four timed ones per phase
  static constexpr float FIRST_STEP_DELAY = 0.2f;
  static constexpr float STEP_PERIOD = 1.0f;
  // The panels stand on the canvas: the balloons' offsets are world units, 192 reference pixels each
  // (the camera is 10 units tall).
  static constexpr float UNIT_PIXELS = 192;

  // While false, the boats ignore movement input.
  static inline bool canMovePlayer = false;

  std::int32_t contatore = 0;
  std::int32_t passaggiClock = FALLING_STEPS;  // clock steps left in the current falling phase
  std::int32_t playerPos = 0;                  // the first boat's position, copied each frame
  engine::Template diamante;                   // carries a BehTutorial and the tag "Powerup"
  engine::SceneObject* pannello = nullptr;
  engine::SceneObject* pannello2 = nullptr;
  engine::SceneObject* pannello3 = nullptr;
  engine::SceneObject* pannello4 = nullptr;
  engine::SceneObject* pannello5 = nullptr;
  engine::SceneObject* pannello6 = nullptr;
  engine::SceneObject* folderFalling = nullptr;
  engine::SceneObject* scoreObject = nullptr;
  engine::TextLabel* moneyText = nullptr;
  // The panel being animated: shared by every panel routine, so a later panel takes them over.
  engine::SceneObject* face = nullptr;
  engine::SceneObject* baloon = nullptr;
  engine::Vector3 scaleTarget{};
  engine::Vector3 positionTarget{};
  float movX = 0;
  float movY = 0;
  std::int32_t numPanel = 1;

  void GameClock() override;
  void AddContatore();
  void startAnimPanel(engine::SceneObject* panel);
  engine::Routine animUI(engine::SceneObject* panel);
  // The diamond's reward display.
  void CreateScore();
  // Ends the tutorial: level 1 next, reported, faded to.
  void LoadGameLevel();
  void Sound();
  // One more copy of the top-left pirate under the pirates' folder, outside the grid.
  void Tutorial();

 protected:
  void Started() override;
  void Update(float seconds) override;
  void CreateFirstMatrixLine(int index) override;
  engine::SceneObject& RespawnPowerup(const engine::SceneObject& source, int row, int column) override;
  void PirateLost(int column) override;
  void Caught() override;

 private:
  engine::Routine Parti();
  // Looks up the panel's "face" and "baloon" and records where they rest.
  void TakePanel(engine::SceneObject& panel);
  void StartFallingPhase();
};

}  // namespace brinewick
