#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brinewick {

class MatrixManager;

// The match's grid: the pirates' cell templates, and the power-ups with their templates and the HUD's
// hourglass clock.
class MatchGrid {
 public:
  static void Build(engine::Runtime& runtime);
  // The pirate cells of every row and their folder, on a grid component already on its object.
  static void AuthorRows(MatrixManager& matrix);
  static void BuildPowerups(engine::Runtime& runtime, engine::SceneObject& hud);
};

}  // namespace brinewick
