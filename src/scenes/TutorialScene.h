#pragma once

namespace engine {
class Runtime;
}

namespace brinewick {

// Builds the "Tutorial" scene: the match's grid, boats, power-ups and dressing with the tutorial's
// counterparts beside them, the six speech panels and the diamond's reward board. The run-long objects
// must already be alive.
class TutorialScene {
 public:
  static constexpr int PANEL_SORTING_ORDER = 15;  // over the match canvas and its intro banner

  static void Build(engine::Runtime& runtime);
};

}  // namespace brinewick
