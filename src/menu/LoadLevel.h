#pragma once

#include "platform/scene/Component.h"

namespace brinewick {

// Two buttons that change scene at once, by build index: play (the menu, 1) and return (the intro, 0).
class LoadLevel : public engine::Component {
 public:
  static constexpr int PLAY_SCENE = 1;
  static constexpr int RETURN_SCENE = 0;

  void PlayButton();
  void ReturnButton();
};

}  // namespace brinewick
