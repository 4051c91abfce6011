/*
 * Declares the power-up effects as methods without arguments, which suits the argument-free
 * functions held in a power-up record.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

class LevelManager;
class MatrixManager;
class PowerupCountdown;
class UImanager;

// The effects the power-up records' action lists call.
class PowerupActions : public engine::Component {
 public:
  // Created fills these four handles; the effects rely on them, so call none earlier.
  engine::Handle<MatrixManager> matrixManager;
  engine::Handle<UImanager> uiMG;
  engine::Handle<LevelManager> lvMG;
  engine::Handle<PowerupCountdown> powerupCountdown;

  void SlowDownTimeStartAction();
  void SlowDownTimeEndAction();
  void AddLife();
  void AddDiamondMoney();

 protected:
  void Created() override;
};

}  // namespace brinewick
