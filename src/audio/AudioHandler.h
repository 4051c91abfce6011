#pragma once

#include "platform/scene/Component.h"

namespace brinewick {

// Lets scene buttons reach the sound player, which lives in another scene.
class AudioHandler : public engine::Component {
 public:
  void PlayButtonSFX();
  void PlayIslandSFX();
};

}  // namespace brinewick
