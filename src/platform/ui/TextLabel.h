#pragma once

#include <string>
#include <utility>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace engine {

// A line of text drawn in the UiRect of its object (vertically centred), tinted by a colour times the
// alpha of the canvas groups above. Drawn while active and enabled.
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

 private:
  std::string text_;
  Color color_ = Color::Black();
  int fontSize_ = 40;
  Alignment alignment_ = Alignment::CENTER;
};

}  // namespace engine
