#pragma once

#include <cstdint>
#include <string>

#include "menu/NotEnoughCoinsWarning.h"

namespace engine {
class TextLabel;
}

namespace brinewick {

// The buy panel for a locked level or the Mystery mode: shows the price, and on confirm announces the
// purchase (the matching box unlocks and saves) and takes the coins; without them, the warning.
class UnlockLevel : public NotEnoughCoinsWarning {
 public:
  engine::SceneObject* unlockLevelPanel = nullptr;
  engine::TextLabel* priceText = nullptr;
  std::string nome;  // id of the pending purchase
  std::int32_t prezzo = 0;

  void ActiveBuyPanel(const std::string& name, std::int32_t price);
  void ConfirmBUY();

 protected:
  void WarningShown() override;
};

}  // namespace brinewick
