/*
 * Builds scene objects through the runtime and returns references to them, already fitted with
 * their components. Picture and Plain both start from Box and add an Image to it, so each of them
 * has a UiRect as well, which taps need to find a button.
 */
#include "platform/ui/kit/UiBoxes.h"

#include <utility>

#include "platform/loop/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace engine {

SceneObject& UiBoxes::Canvas(Runtime& runtime, std::string name, int sortingOrder) {
  SceneObject& canvas = runtime.CreateObject(std::move(name));
  // The engine:: is needed because inside this class the plain name Canvas means this method.
  canvas.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
  return canvas;
}

SceneObject& UiBoxes::Box(Runtime& runtime, std::string name, SceneObject* parent, Vector3 position, float width,
                          float height) {
  SceneObject& object = runtime.CreateObject(std::move(name), parent);
  // The position is local, so a box with a parent is placed from the parent's centre.
  object.GetTransform().SetLocalPosition(position);
  object.AddComponent<UiRect>(width, height);
  return object;
}

SceneObject& UiBoxes::Picture(Runtime& runtime, std::string name, SceneObject* parent, std::string picture,
                              Vector3 position, float width, float height) {
  SceneObject& object = Box(runtime, std::move(name), parent, position, width, height);
  object.AddComponent<Image>(std::move(picture));
  return object;
}

SceneObject& UiBoxes::Plain(Runtime& runtime, std::string name, SceneObject* parent, Color color, Vector3 position,
                            float width, float height) {
  SceneObject& object = Box(runtime, std::move(name), parent, position, width, height);
  // The Image is given no picture, only a colour, which makes it a plain block.
  object.AddComponent<Image>().SetColor(color);
  return object;
}

}  // namespace engine
