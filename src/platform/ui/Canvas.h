#pragma once

#include <limits>

#include "platform/scene/Component.h"
#include "platform/scene/Vector3.h"

namespace engine {

class Runtime;

// The root of a screen-space UI tree. Its children are laid out in canvas pixels: origin at the bottom
// left, authored against a REFERENCE_WIDTH x REFERENCE_HEIGHT screen. On the real screen the reference
// area is scaled by one factor, min(width / 1080, height / 1920) ("match the smaller side", so the whole
// layout is always visible), and centred: on a 9:16 screen canvas pixels map straight onto the screen;
// on a wider one there are bars left and right, on a taller one above and below, and the canvas centre
// always sits on the world camera's centre. Canvas space is the canvas object's local space (keep the
// canvas at the origin with unit scale and a UI object's world position is its canvas position).
// Canvases are not nested; the one with the higher sorting order is drawn, and tapped, on top.
class Canvas : public Component {
 public:
  static constexpr float REFERENCE_WIDTH = 1080.0f;
  static constexpr float REFERENCE_HEIGHT = 1920.0f;

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Screen pixels per canvas pixel on the runtime's current screen.
  float ScaleFactor() const;
  Vector3 CanvasToScreen(Vector3 canvasPoint) const;
  Vector3 ScreenToCanvas(Vector3 screenPoint) const;
  // Where a UI object under this canvas sits, in canvas pixels.
  Vector3 CanvasPosition(const SceneObject& object) const;

  // The canvas on the object or nearest above it; null when there is none.
  static Canvas* Of(const SceneObject& object);

  // While a canvas holds taps, no button of its scene takes a click (a tap on one is taken and clicks
  // nothing; the world's taps go on): a scene fading out, a panel closing. The hold runs on real time (a
  // frozen game's panels close too) and counts while the canvas is switched off or hidden, as it is when
  // it is what closed; one until the scene changes lasts as long as the canvas.
  static constexpr float UNTIL_THE_SCENE_CHANGES = std::numeric_limits<float>::infinity();
  // How long a panel that closes holds them: a fast second tap of the finger that closed it would
  // press what lay under it.
  static constexpr float CLOSING_SECONDS = 0.3f;
  void HoldTaps(float seconds);
  bool HoldsTaps() const;
  static bool AnyHoldsTaps(const Runtime& runtime);

 protected:
  void Created() override;

 private:
  Vector3 ScreenOffset() const;

  int sortingOrder_ = 0;
  double heldUntil_ = 0;  // real time
};

}  // namespace engine
