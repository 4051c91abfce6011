#pragma once

#include "platform/scene/Vector3.h"

namespace engine {

class Button;
class Runtime;

// Hands taps to the UI before the world sees them. The topmost button under the tap takes it: canvases
// from the highest sorting order down (equal orders: the later one in the scene first), and within a
// canvas the button last in tree order, the one drawn last. Inactive or disabled buttons, buttons with
// no UiRect and buttons under a group that lets taps through are skipped. The topmost button consumes
// the tap even when it is not interactable (it covers what is behind it); it is then simply not
// clicked. A tap on no button goes on to the world's tap listeners. While a canvas holds taps
// (Canvas::HoldTaps) a tap on a button is taken and clicks nothing.
class UiInput {
 public:
  // Adds the UI's tap interceptor to the runtime's input, once. Canvases call it when created; calling
  // again is harmless. The hook is owned by UiInput and lasts as long as the runtime.
  static void Install(Runtime& runtime);
  // The button a tap at this screen point would hit, or null when the tap would reach the world.
  static Button* ButtonAt(Runtime& runtime, Vector3 screenPoint);
  // Clicks the button hit, if any; returns whether the tap was consumed.
  static bool HandleTap(Runtime& runtime, Vector3 screenPoint);
};

}  // namespace engine
