#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace brinewick {

// The fading scene change: fades its scene in when it starts, and out before loading the next one.
// The animator on its object holds the clips "FadeIn", "FadeOut", "FadeInGame" and "FadeOutGame"
// (the last two only in "Game"); each fade-out clip calls LoadScene on its last frame.
class FadeController : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  std::string actualScene;
  std::string scena;

  void SelectNextScene(const std::string& value);
  void LoadScene();

 protected:
  void Created() override;
  void Started() override;
};

}  // namespace brinewick
