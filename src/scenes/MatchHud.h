#pragma once

namespace engine {
class SceneObject;
}

namespace brinewick {

// The HUD on the match's canvas: lives, the pirate counter, the coins, the power-up icon, the record in
// the Mystery mode, the end panels and the coin popups' template. Returns the HUD's object.
class MatchHud {
 public:
  static engine::SceneObject& Build(engine::SceneObject& canvas, bool mystery);
  // Gives the 3-2-1 countdown, once the animations have put it on the HUD, its look: large, outlined and
  // centred on the screen.
  static void RestyleCountdown(engine::SceneObject& hudObject);
};

}  // namespace brinewick
