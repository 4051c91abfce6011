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
  // Once the dressing has put them up, gives its labels on the HUD and the control panel their look: the
  // 3-2-1 countdown large, outlined and centred on the screen, the level's plate inside its plaque, the
  // Mystery intro's word inside its card.
  static void RestyleDressing(engine::SceneObject& canvas, engine::SceneObject& hudObject, bool mystery);
};

}  // namespace brinewick
