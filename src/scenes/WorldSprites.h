#pragma once

#include <string>

#include "platform/scene/Vector3.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brinewick {

// Objects drawn in the world by one sprite, in the match's draw layers.
class WorldSprites {
 public:
  enum Layer { SEA = 0, SHARK = 1, FIGURES = 2, BOATS = 3, PASSENGERS = 4, POPUPS = 6 };

  static engine::SceneObject& Add(engine::Runtime& runtime, std::string name, engine::SceneObject* parent,
                                  std::string picture, engine::Vector3 position, Layer layer, bool active = true);
};

}  // namespace brinewick
