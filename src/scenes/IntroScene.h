#pragma once

namespace engine {
class Runtime;
}

namespace brinewick {

// The intro (build index 0, the scene the game starts in): the run-long objects, then the title art over
// a rocking ship and rolling waves, the timed loading bar and the play button that leads to "Menu".
class IntroScene {
 public:
  // How far the intro moves its bar's fill to empty it; the drawn fill follows that move.
  static constexpr float EMPTY_BAR_SHIFT = 1400;

  static void Build(engine::Runtime& runtime);
};

}  // namespace brinewick
