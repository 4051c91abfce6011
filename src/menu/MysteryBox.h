#pragma once

#include <string>

#include "menu/MapBox.h"

namespace brinewick {

// The endless mode's box on the level map. It redraws itself when a cloud copy of the progress arrives.
class MysteryBox : public MapBox {
 public:
  static constexpr const char* nome = "Mystery";  // its purchase id

  Level* mysteryLevel = nullptr;  // the progress store's record

  void LoadLevel();
  void UnlockNewLevel(const std::string& id) override;
  void RefreshProgress();

 protected:
  void Started() override;
};

}  // namespace brinewick
