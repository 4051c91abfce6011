#pragma once

#include <functional>
#include <string>

#include "platform/ui/kit/Popup.h"

namespace engine {

class Runtime;

// A short notice: a small panel with a title (a caption key), one detail line or two and a close button
// over a dimmed screen that takes every tap. It tells of a link this device cannot open (a store page on
// a computer) or a data folder that cannot keep progress. It survives scene loads and goes when destroyed.
class NoticeOverlay {
 public:
  static constexpr int SORTING_ORDER = 31500;  // above the game's canvases, below a video
  static constexpr const char* ROOT_NAME = "Notice";

  NoticeOverlay(Runtime& runtime, const char* titleKey, const std::string& detail, std::function<void()> close);

  SceneObject* Root() const { return popup_.Root(); }

 private:
  Popup popup_;
};

}  // namespace engine
