#pragma once

namespace engine {
class SceneObject;
}

namespace brinewick {

class UImanager;

// The match's end panels on the HUD: victory, game over, the revive offer and the resume after a
// watched video, each hidden until the HUD shows it; the game over of the Mystery mode tells its best.
class MatchPanels {
 public:
  static void Build(engine::SceneObject& hudObject, UImanager& hud, bool mystery);
};

}  // namespace brinewick
