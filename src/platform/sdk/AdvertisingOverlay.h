#pragma once

#include <functional>

#include "platform/scene/Handle.h"
#include "platform/ui/kit/Popup.h"

namespace engine {

class Runtime;
class SceneObject;
class TextLabel;

// The local provider's full-screen "video" as UI objects the renderer draws like any other canvas: a
// black backdrop that takes every tap (nothing behind the video can be pressed), the seconds left in the
// middle and a close button at the top right. It survives scene loads and goes when destroyed.
class AdvertisingOverlay {
 public:
  // Above every canvas the game authors.
  static constexpr int SORTING_ORDER = 32000;
  static constexpr const char* ROOT_NAME = "AdvertisingVideo";

  // Builds the objects in `runtime`; a click on the close button calls `close`.
  AdvertisingOverlay(Runtime& runtime, std::function<void()> close);
  // Shows the countdown (whole seconds, rounded up) and the close button when it is offered.
  void Refresh(double secondsLeft, bool closeOffered);
  // The overlay's root, or null once the runtime has destroyed it.
  SceneObject* Root() const { return popup_.Root(); }

 private:
  Popup popup_;
  Handle<TextLabel> countdown_;
  Handle<SceneObject> close_;
};

}  // namespace engine
