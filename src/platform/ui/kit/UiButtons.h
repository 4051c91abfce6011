#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Color.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/kit/UiLabels.h"

namespace engine {

class Runtime;
class SceneObject;

// How a button looks: its picture (none: a plain block of the colour) and size, and its caption's style.
struct ButtonLook {
  std::string picture;
  Color color = Color::White();
  float width = 420;
  float height = 140;
  LabelStyle caption;
};

// Tappable boxes: a captioned button (the caption, by text key, is the child "<name>_Txt"), or a bare
// picture that takes taps (an icon button).
class UiButtons {
 public:
  static SceneObject& Captioned(Runtime& runtime, std::string name, SceneObject* parent, std::string_view key,
                                Vector3 position, const ButtonLook& look, std::function<void()> onClick);
  static SceneObject& Icon(Runtime& runtime, std::string name, SceneObject* parent, std::string picture,
                           Vector3 position, float size, std::function<void()> onClick);
};

}  // namespace engine
