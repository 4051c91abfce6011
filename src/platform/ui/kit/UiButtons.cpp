/*
 * Builds tappable canvas boxes in two layers: UiBoxes makes the object with its picture and size,
 * then a Button component on that same object takes the click handler, and a captioned button also
 * gets a child label.
 */
#include "platform/ui/kit/UiButtons.h"

#include <utility>

#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/kit/UiBoxes.h"

namespace engine {

SceneObject& UiButtons::Captioned(Runtime& runtime, std::string name, SceneObject* parent, std::string_view key,
                                  Vector3 position, const ButtonLook& look, std::function<void()> onClick) {
  SceneObject& object = UiBoxes::Box(runtime, name, parent, position, look.width, look.height);
  object.AddComponent<Image>(look.picture).SetColor(look.color);
  Button& button = object.AddComponent<Button>();
  button.AddClickHandler(button, std::move(onClick));
  // The name is still needed here, so it was not moved into Box as Icon does with Picture: "Play"
  // gives the child "Play_Txt".
  UiLabels::Caption(runtime, name + "_Txt", &object, key, {0, 0, 0}, look.caption);
  return object;
}

SceneObject& UiButtons::Icon(Runtime& runtime, std::string name, SceneObject* parent, std::string picture,
                             Vector3 position, float size, std::function<void()> onClick) {
  SceneObject& object = UiBoxes::Picture(runtime, std::move(name), parent, std::move(picture), position, size, size);
  Button& button = object.AddComponent<Button>();
  button.AddClickHandler(button, std::move(onClick));
  return object;
}

}  // namespace engine
