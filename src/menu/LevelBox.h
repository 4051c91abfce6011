#pragma once

#include <cstdint>
#include <string>

#include "menu/MapBox.h"

namespace brinewick {

// One numbered level's box on the level map; its first child, the completion marker, shows once the
// level is completed. It redraws itself when a cloud copy of the progress arrives.
class LevelBox : public MapBox {
 public:
  std::int32_t numLevel = 1;  // set in the scene
  Level* level = nullptr;     // the progress store's record

  void LoadLevel();
  void UnlockNewLevel(const std::string& id) override;
  void RefreshProgress();

 protected:
  void Started() override;

 private:
  std::string Id() const { return std::to_string(numLevel); }
};

}  // namespace brinewick
