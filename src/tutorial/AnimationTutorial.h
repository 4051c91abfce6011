#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace brinewick {

// Beside the match's animations (`AnimationManager`) on their object: a shore jump grants nothing and
// plays no shore sound, and the end of the left jump moves the script on.
class AnimationTutorial : public engine::Component {
 public:
  void JumpEnded(std::string_view boat);

 protected:
  void Created() override;
};

}  // namespace brinewick
