#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brinewick {

// The match's grid: the pirates' cell templates, and the power-ups with their templates and the HUD's
// hourglass clock.
class MatchGrid {
 public:
  static void Build(engine::Runtime& runtime);
  static void BuildPowerups(engine::Runtime& runtime, engine::SceneObject& hud);
};

}  // namespace brinewick
