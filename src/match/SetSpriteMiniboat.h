#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Sprite;
}

namespace brinewick {

// Gold boats at the top BOAT perk level.
class SetSpriteMiniboat : public engine::Component {
 public:
  std::vector<engine::Sprite*> boats;
  std::string goldBoat;

 protected:
  void Created() override;
};

}  // namespace brinewick
