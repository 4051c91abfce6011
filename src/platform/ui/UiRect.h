#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

// The box of a UI object: a size in canvas pixels around the object's position (the pivot is the
// centre), grown or shrunk by the object's scale relative to its canvas. Rotation is not applied.
class UiRect : public Component {
 public:
  UiRect() = default;
  UiRect(float width, float height) : width_(width), height_(height) {}

  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetSize(float width, float height);

  // In canvas pixels of the canvas above; nullopt when the object is under no canvas.
  std::optional<Rect> CanvasRect() const;
  // In real screen pixels (origin bottom left); nullopt when the object is under no canvas.
  std::optional<Rect> ScreenRect() const;

 private:
  float width_ = 100;
  float height_ = 100;
};

}  // namespace engine
