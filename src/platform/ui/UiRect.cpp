/*
 * Works out a UI object's box, first in the pixels of the canvas above it and then on the real
 * screen; ScreenRect builds on CanvasRect and passes on its nullopt.
 */
#include "platform/ui/UiRect.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

void UiRect::SetSize(float width, float height) {
  width_ = width;
  height_ = height;
}

std::optional<Rect> UiRect::CanvasRect() const {
  const Canvas* canvas = Canvas::Of(Object());
  if (!canvas) return std::nullopt;
  const Vector3 own = Object().GetTransform().WorldScale();
  const Vector3 root = canvas->Object().GetTransform().WorldScale();
  // Only the scale relative to the canvas counts: width 100 with own scale 3 under a root of 1.5
  // gives 200. A mirrored object keeps a positive size, and a root scale of 0 gives 0 instead of a
  // division by zero.
  const float w = width_ * std::abs(root.x == 0 ? 0 : own.x / root.x);
  const float h = height_ * std::abs(root.y == 0 ? 0 : own.y / root.y);
  const Vector3 centre = canvas->CanvasPosition(Object());
  return Rect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

std::optional<Rect> UiRect::ScreenRect() const {
  const std::optional<Rect> inCanvas = CanvasRect();
  if (!inCanvas) return std::nullopt;
  // Safe to dereference, since CanvasRect has a value only when this same lookup found a canvas.
  const Canvas& canvas = *Canvas::Of(Object());
  const Vector3 corner = canvas.CanvasToScreen({inCanvas->x, inCanvas->y, 0});
  const float scale = canvas.ScaleFactor();
  return Rect{corner.x, corner.y, inCanvas->width * scale, inCanvas->height * scale};
}

}  // namespace engine
