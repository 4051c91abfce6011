#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/kit/Popup.h"

namespace engine {

class Runtime;
class SceneObject;

// The local game services' views in a plain look: a dimmed screen that takes every tap, a panel with a
// title, one line per entry and a close button. It survives scene loads and goes when destroyed.
class GameServicesOverlay {
 public:
  static constexpr int SORTING_ORDER = 31000;  // above the game's canvases, below a video
  static constexpr const char* ROOT_NAME = "GameServicesView";

  GameServicesOverlay(Runtime& runtime, const std::string& title, const std::vector<std::string>& lines,
                      std::function<void()> close);

  SceneObject* Root() const { return popup_.Root(); }

 private:
  Popup popup_;
};

}  // namespace engine
