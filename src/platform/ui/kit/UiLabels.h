#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Color.h"
#include "platform/scene/Vector3.h"
#include "platform/ui/TextLabel.h"

namespace engine {

class Runtime;
class SceneObject;

// How a label looks: glyph height and rect width in canvas pixels, colour and alignment. The rect is
// one line tall.
struct LabelStyle {
  int fontSize = 56;
  float width = 400;
  Color color = Color::White();
  TextLabel::Alignment alignment = TextLabel::Alignment::CENTER;
};

// Canvas labels: a caption by its text key (handed to the captions' binder, to follow the language), or a
// text the game writes (counters, prices).
class UiLabels {
 public:
  static constexpr float LINE_HEIGHT = 1.4f;  // a label's rect height per pixel of font size

  static TextLabel& Caption(Runtime& runtime, std::string name, SceneObject* parent, std::string_view key,
                            Vector3 position, const LabelStyle& style);
  static TextLabel& Text(Runtime& runtime, std::string name, SceneObject* parent, std::string text,
                         Vector3 position, const LabelStyle& style);
  // Gives a built label another style: its size, colour, alignment and the rect they need.
  static void Restyle(TextLabel& label, const LabelStyle& style);
};

}  // namespace engine
