#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace brinewick {

// Gives the button on its object its own click sound, played on a sound source of that object.
class ButtonSFX : public engine::Component {
 public:
  engine::SoundClip clip;  // set in the scene

 protected:
  void Started() override;
};

}  // namespace brinewick
