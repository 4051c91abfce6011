#pragma once

#include "platform/scene/Vector3.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brinewick {

// The tutorial slides over the menu: a hidden sheet ("Tutorial") whose board holds the four step
// boxes, each a picture with its text box and its paging buttons; the last one starts the tutorial
// match when the build has it. The board's close button hides the sheet. Returns the sheet, which the
// menu shows on the first visit.
class MenuTutorial {
 public:
  static constexpr const char* NAME = "Tutorial";
  // A step's picture and its text box, from the centre of the board (which stands at the screen's).
  static constexpr engine::Vector3 ART{0, 240, 0};
  static constexpr float ART_WIDTH = 800;
  static constexpr float ART_HEIGHT = 640;
  static constexpr engine::Vector3 TEXT_BOX{0, -285, 0};
  static constexpr float TEXT_BOX_WIDTH = 860;
  static constexpr float TEXT_BOX_HEIGHT = 330;

  static engine::SceneObject& Build(engine::Runtime& runtime, engine::SceneObject& canvas);
};

}  // namespace brinewick
