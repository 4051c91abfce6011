#pragma once

#include "platform/scene/Component.h"

namespace brinewick {

class LevelManager;
class MatrixManager;
class PowerupCountdown;
class UImanager;

// The effects the power-up records' action lists call.
class PowerupActions : public engine::Component {
 public:
  MatrixManager* matrixManager = nullptr;
  UImanager* uiMG = nullptr;
  LevelManager* lvMG = nullptr;
  PowerupCountdown* powerupCountdown = nullptr;

  void SlowDownTimeStartAction();
  void SlowDownTimeEndAction();
  void AddLife();
  void AddDiamondMoney();

 protected:
  void Created() override;
};

}  // namespace brinewick
