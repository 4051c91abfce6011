#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brinewick {

// What dresses a match: the backgrounds and the arrows, the crew's animations and the 3-2-1 countdown,
// and the level intro over the joypad.
class MatchDressing {
 public:
  static void BuildBackground(engine::Runtime& runtime);
  static void BuildAnimations(engine::Runtime& runtime, engine::SceneObject& hud);
  static void BuildIntro(engine::SceneObject& canvas, bool mystery);
};

}  // namespace brinewick
