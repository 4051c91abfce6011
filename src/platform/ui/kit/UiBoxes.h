#pragma once

#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Vector3.h"

namespace engine {

class Runtime;
class SceneObject;

// The boxes UI is made of: a canvas root, and objects with a size in canvas pixels around a local
// position, bare, with a picture or as a plain block of colour.
class UiBoxes {
 public:
  static SceneObject& Canvas(Runtime& runtime, std::string name, int sortingOrder);
  static SceneObject& Box(Runtime& runtime, std::string name, SceneObject* parent, Vector3 position, float width,
                          float height);
  static SceneObject& Picture(Runtime& runtime, std::string name, SceneObject* parent, std::string picture,
                              Vector3 position, float width, float height);
  static SceneObject& Plain(Runtime& runtime, std::string name, SceneObject* parent, Color color, Vector3 position,
                            float width, float height);
};

}  // namespace engine
