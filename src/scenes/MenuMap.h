#pragma once

namespace engine {
class SceneObject;
}

namespace brinewick {

// The menu's level map: the ten level boxes and the Mystery box, each with its lock while for sale, and
// the buy panel with its not-enough-coins warning.
class MenuMap {
 public:
  static void BuildBoxes(engine::SceneObject& canvas);
  static void BuildBuyPanel(engine::SceneObject& canvas);
};

}  // namespace brinewick
