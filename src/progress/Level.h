#pragma once

#include <cstdint>

namespace brinewick {

// One numbered level, or the endless-mode record. Field order is the saved member order.
struct Level {
  std::int32_t num = 0;
  bool isUnlocked = false;
  bool isCompleted = false;
  std::int32_t pirateTarget = 0;
  std::int32_t valueForPirate = 0;
  float clockSpeed = 0.0f;
  std::int32_t reward = 0;
  std::int32_t price = 0;

  bool operator==(const Level&) const = default;
};

}  // namespace brinewick
