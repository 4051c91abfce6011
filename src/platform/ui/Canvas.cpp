/*
 * Converts points between a fixed reference area and the screen, and holds back taps for a while.
 * Both conversions use one uniform scale and a centring offset, worked out from the runtime's
 * current screen size on each call, so nothing cached can go stale. A hold is a deadline in real
 * time kept per canvas, and AnyHoldsTaps checks those of the whole scene.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/loop/Runtime.h"
#include "platform/ui/UiInput.h"

namespace engine {

float Canvas::ScaleFactor() const {
  const Runtime& runtime = GetRuntime();
  // The smaller ratio keeps the whole reference area visible: a screen of twice the reference
  // width but the same height gives 1, and ScreenOffset splits the spare width between the sides.
  return std::min(static_cast<float>(runtime.ScreenWidth()) / REFERENCE_WIDTH,
                  static_cast<float>(runtime.ScreenHeight()) / REFERENCE_HEIGHT);
}

// Where canvas (0, 0) lands on the screen: the scaled reference area is centred.
Vector3 Canvas::ScreenOffset() const {
  const Runtime& runtime = GetRuntime();
  const float scale = ScaleFactor();
  return {(static_cast<float>(runtime.ScreenWidth()) - REFERENCE_WIDTH * scale) * 0.5f,
          (static_cast<float>(runtime.ScreenHeight()) - REFERENCE_HEIGHT * scale) * 0.5f, 0};
}

Vector3 Canvas::CanvasToScreen(Vector3 canvasPoint) const {
  const Vector3 offset = ScreenOffset();
  const float scale = ScaleFactor();
  return {offset.x + canvasPoint.x * scale, offset.y + canvasPoint.y * scale, 0};
}

Vector3 Canvas::ScreenToCanvas(Vector3 screenPoint) const {
  const Vector3 offset = ScreenOffset();
  const float scale = ScaleFactor();
  return {(screenPoint.x - offset.x) / scale, (screenPoint.y - offset.y) / scale, 0};
}

Vector3 Canvas::CanvasPosition(const SceneObject& object) const {
  return Object().GetTransform().WorldToLocal(object.GetTransform().Position());
}

Canvas* Canvas::Of(const SceneObject& object) {
  // Starts at the object itself, and the nearest canvas wins when they are nested.
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (Canvas* canvas = at->FindComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

void Canvas::HoldTaps(float seconds) {
  // Keeps the later deadline: with 2 seconds left, a call for 0.5 changes nothing.
  heldUntil_ = std::max(heldUntil_, GetRuntime().Time().realTime + static_cast<double>(seconds));
}

// A canvas switched off or hidden still holds: it is what has just closed.
bool Canvas::HoldsTaps() const { return GetRuntime().Time().realTime < heldUntil_; }

bool Canvas::AnyHoldsTaps(const Runtime& runtime) {
  for (Component* canvas : runtime.Scene().AllInTreeOrder<Canvas>()) {
    if (ComponentType::Cast<Canvas>(canvas)->HoldsTaps()) return true;
  }
  return false;
}

void Canvas::Created() { UiInput::Install(GetRuntime()); }

}  // namespace engine
