#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace engine {
class TextLabel;
}

namespace brinewick {

// A coin popup: "+amount" that rises, swells and hides, and is destroyed once its last tween ends.
class PointScoreController : public engine::Component {
 public:
  engine::TextLabel* scoreText = nullptr;
  float posY = 0;
  std::int32_t scoreValue = 0;

 protected:
  void Started() override;
};

}  // namespace brinewick
