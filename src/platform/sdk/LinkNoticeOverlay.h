#pragma once

#include <functional>
#include <string>

#include "platform/ui/kit/Popup.h"

namespace engine {

class Runtime;

// A link this device cannot open (a store page on a computer), shown so the player can open it where it
// can be: a small panel with the link and a close button over a dimmed screen that takes every tap.
// It survives scene loads and goes when destroyed.
class LinkNoticeOverlay {
 public:
  static constexpr int SORTING_ORDER = 31500;  // above the game's canvases, below a video
  static constexpr const char* ROOT_NAME = "LinkNotice";

  LinkNoticeOverlay(Runtime& runtime, const std::string& url, std::function<void()> close);

  SceneObject* Root() const { return popup_.Root(); }

 private:
  Popup popup_;
};

}  // namespace engine
