#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "progress/PerkType.h"

namespace engine {
class TextLabel;
}

namespace brinewick {

struct Perk;

// One perk's entry in the perk shop: its level, the price of the next level and the value now and after
// the next upgrade. Its button asks the confirmation panel; the purchase event does the upgrade.
class PerkHandler : public engine::Component {
 public:
  PerkType type = PerkType::LIFE;  // set in the scene
  engine::TextLabel* priceText = nullptr;
  engine::TextLabel* actualLevelText = nullptr;
  engine::TextLabel* valueText = nullptr;
  engine::TextLabel* nextValueText = nullptr;
  Perk* pw = nullptr;  // the progress store's record
  float nextValue = 0;
  std::vector<int> prices;

  void ActivePanel();
  void AcceptPurchase(const std::string& name);
  void InitializePerkValues();
  void SetUnitaMisura();

 protected:
  void Started() override;
  // Shows the level again in a new language.
  void Update(float seconds) override;

 private:
  // The price and level labels, or the maximum look, in the current language.
  void ShowLevel();

  unsigned shownTexts_ = 0;  // the version of the runtime's shown texts the labels were set in
};

}  // namespace brinewick
