#pragma once

#include <string>

#include "menu/NotEnoughCoinsWarning.h"

namespace brinewick {

// The confirmation panel of a perk upgrade: on confirm it announces the purchase; the perk entry checks
// the balance and takes the coins.
class ConfirmController : public NotEnoughCoinsWarning {
 public:
  static inline ConfirmController* link = nullptr;

  engine::SceneObject* confirmPanel = nullptr;
  std::string nome;  // id of the pending purchase

  void ActiveConfirmPanel(const std::string& name);
  void ConfirmBUY();

 protected:
  void Started() override;
  void Destroyed() override;
};

}  // namespace brinewick
