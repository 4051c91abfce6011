#pragma once

#include "match/AnimLevelNum.h"

namespace brinewick {

// The Mystery mode's intro: the level intro without the level texts and the tutorial case.
class AnimLevelMystert : public AnimLevelNum {
 public:
  AnimLevelMystert() : AnimLevelNum(false) {}
};

}  // namespace brinewick
