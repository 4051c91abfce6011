#pragma once

#include "progress/GameData.h"

namespace testsupport {

// Progress snapshots for the save-format tests.
class SaveSamples {
 public:
  // Ten levels (five unlocked, four completed), the five perks partly upgraded, the endless record.
  static brinewick::GameData Full();
};

}  // namespace testsupport
