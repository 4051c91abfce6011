#pragma once

#include <array>
#include <cstdint>

#include "platform/loop/Runtime.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Component.h"

namespace brinewick {

class AnimationManager;
class LevelManager;
class Player;
class PowerupController;
class UImanager;

// The 5 × 4 playing field and its game clock: each tick moves everything down a row, fills the spawn
// row by the random rules, and resolves the bottom row (catches and losses).
class MatrixManager : public engine::Component {
 public:
  static constexpr int ROWS = 5;
  static constexpr int COLUMNS = 4;
  using Row = std::array<engine::Template, COLUMNS>;

  // While set, ticks do nothing, power-up timers and falling moves wait, the end check waits and boats
  // arriving at a shore do not unload.
  static inline bool isDeathAnimation = false;

  std::array<std::array<engine::SceneObject*, COLUMNS>, ROWS> matrix{};
  std::array<std::array<const engine::Template*, COLUMNS>, ROWS> matrixMenObjects{};
  Row row1, row2, row3, row4, rowDeath;  // authored: the figure of each cell, rows 0 to 4
  engine::SceneObject* folder = nullptr;
  // Partners found at start: weak, so a partner destroyed first reads as none.
  engine::Handle<Player> player;
  engine::Handle<AnimationManager> animMG;
  engine::Handle<LevelManager> lvMG;
  engine::Handle<UImanager> uiMG;
  engine::Handle<PowerupController> powerupController;
  std::int32_t columns = COLUMNS;
  std::int32_t rows = ROWS;
  std::int32_t ultimaRiga = ROWS - 1;
  float clockTime = 0;
  float defaultClockTime = 0;
  float timer = 0;
  std::int32_t oldIndex = 0;
  std::int32_t oldCount = 0;
  std::int32_t maxLife = 0;

  virtual void GameClock();
  // The anti-repeat rule: the column a spawn really goes to.
  int CheckMultipleInSameColumn(int index);

 protected:
  void Started() override;
  void Update(float seconds) override;

  // One step of the grid, after the clock's guard and sound: move down, fill the spawn row in `column`,
  // resolve the bottom row, unload at the shores and play the idle frames.
  void Step(int column);
  void CreateMenMatrix();
  void RefreshMatrixTopDown();
  virtual void CreateFirstMatrixLine(int index);
  // A power-up moving down a row is made again at its new cell.
  virtual engine::SceneObject& RespawnPowerup(const engine::SceneObject& source, int row, int column);
  void VerifyIfGameOver();
  void VerifyIfPirateIsDead(int posMinBoat, int posMaxBoat, int playerPos, bool boatFree);
  // A pirate in the bottom row missed the boats: a life goes and the shark takes him.
  virtual void PirateLost(int column);
  void VerifyIfObjectsAreTaked();
  // A pirate went into a boat, or a power-up under a boat was caught.
  virtual void Caught() {}
  void PlayDefaultAnimations();
  engine::SceneObject* CreatePirate(int row, int column);
  void Clear(int row, int column);

 private:
  void CollectHalf(int firstColumn, int columnUnderBoat, const char* boat);
};

}  // namespace brinewick
