#pragma once

#include <string>
#include <utility>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace engine {

// A text drawn in the UiRect of its object, tinted by a colour times the alpha of the canvas groups
// above: a '\n' starts a new line, and lines wrap to the rect's width; the block of lines is centred
// vertically. Outside a canvas, the text sits on the object's position. Drawn while active and enabled.
class TextLabel : public Component {
 public:
  enum class Alignment { LEFT, CENTER, RIGHT };

  TextLabel() = default;
  explicit TextLabel(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Glyph height in canvas pixels.
  int FontSize() const { return fontSize_; }
  void SetFontSize(int pixels) { fontSize_ = pixels; }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { alignment_ = alignment; }
  // Outside a canvas: each line is drawn moved sideways as little as it takes to be whole on the
  // screen (its position itself does not change).
  bool KeptOnScreen() const { return keptOnScreen_; }
  void SetKeptOnScreen(bool kept) { keptOnScreen_ = kept; }
  // An outline of this width (in the same units as the font size; 0 for none) and colour, drawn as copies
  // of the text moved around it before the text itself, so it reads on any background.
  float OutlineWidth() const { return outlineWidth_; }
  Color OutlineColor() const { return outlineColor_; }
  void SetOutline(float width, Color color) {
    outlineWidth_ = width;
    outlineColor_ = color;
  }

 private:
  std::string text_;
  Color color_ = Color::Black();
  int fontSize_ = 40;
  Alignment alignment_ = Alignment::CENTER;
  bool keptOnScreen_ = false;
  float outlineWidth_ = 0;
  Color outlineColor_ = Color::Black();
};

}  // namespace engine
