#pragma once

#include <filesystem>
#include <functional>

#include "platform/ui/kit/Popup.h"

namespace engine {

class Runtime;

// The desktop's share sheet: the picture to share, scaled to fit a panel, with "Save to Pictures" and
// "Cancel", over a dimmed screen that takes every tap. It survives scene loads and goes when destroyed.
class ShareSheetOverlay {
 public:
  static constexpr int SORTING_ORDER = 31200;  // above the game's canvases, below a notice or a video
  static constexpr const char* ROOT_NAME = "ShareSheet";
  static constexpr const char* SAVE_NAME = "Save";
  static constexpr const char* CANCEL_NAME = "Cancel";
  static constexpr const char* PICTURE_NAME = "Picture";

  ShareSheetOverlay(Runtime& runtime, const std::filesystem::path& picture, std::function<void()> save,
                    std::function<void()> cancel);

  SceneObject* Root() const { return popup_.Root(); }

 private:
  Popup popup_;
};

}  // namespace engine
