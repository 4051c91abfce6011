#pragma once

#include "platform/scene/Component.h"

namespace brinewick {

// Beside the match's boats (`Player`) on their object: the boats move only while the script lets them
// (`MatrixManagerTutorial::canMovePlayer`), and every move checks the shores.
class PlayerTutorial : public engine::Component {
 protected:
  void Created() override;
};

}  // namespace brinewick
