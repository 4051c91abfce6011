/*
 * Gives one call for world pictures: it creates an object under the given parent, places it and
 * hangs a sprite on it in the requested draw layer.
 */
#include "scenes/WorldSprites.h"

#include <utility>

#include "platform/loop/Runtime.h"
#include "platform/ui/Sprite.h"

namespace brinewick {

engine::SceneObject& WorldSprites::Add(engine::Runtime& runtime, std::string name, engine::SceneObject* parent,
                                       std::string picture, engine::Vector3 position, Layer layer, bool active) {
  engine::SceneObject& object = runtime.CreateObject(std::move(name), parent);
  object.GetTransform().SetPosition(position);
  object.AddComponent<engine::Sprite>(std::move(picture)).SetSortingOrder(layer);
  // Activation is set last, so an object asked for as hidden is already complete when something
  // switches it on.
  object.SetActive(active);
  return object;
}

}  // namespace brinewick
