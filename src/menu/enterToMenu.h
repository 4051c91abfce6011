#pragma once

#include "platform/scene/Component.h"

namespace brinewick {

// The intro's play button: straight to "Menu".
class enterToMenu : public engine::Component {
 public:
  void enter();
};

}  // namespace brinewick
