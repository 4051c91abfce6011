#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ListenerList.h"

namespace brinewick {

// The menu's purchase event: buying a level, the Mystery mode or a perk upgrade ends in one call of
// OnPurchase with the purchase's id, which every level box and perk entry hears. Also the quit button.
class GameEvents : public engine::Component {
 public:
  static inline GameEvents* current = nullptr;

  engine::ListenerList<std::string> OnPurchase;
  // Ends the application; the program that runs the game hands it in (nothing happens without it).
  std::function<void()> quit;

  void EnterConfirm(const std::string& id);
  void CloseApp();

 protected:
  void Created() override;
  void Destroyed() override;
};

}  // namespace brinewick
