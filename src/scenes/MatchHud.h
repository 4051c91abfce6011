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
};

}  // namespace brinewick
