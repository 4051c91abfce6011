#pragma once

#include "platform/scene/Component.h"

namespace brinewick {

// Stands where a match keeps its rules: the tutorial has no lives, quota, coins for rescues or end, so
// it does nothing when created and nothing per frame.
class LevelManagerTutorial : public engine::Component {};

}  // namespace brinewick
