#pragma once

#include <functional>

namespace engine {
class Runtime;
class TextLabel;
}  // namespace engine

namespace brinewick {

// The fortune wheel on its own canvas over the map: the panel (hidden until the dock's wheel button
// opens it) with the wheel, its pointer, the video spin button, the countdown, the backdrop, the prize
// popup and the balance repeating the menu's `money`. The wheel runs while the panel is hidden, so its
// countdown and a spin left running go on. Returns what opens the panel.
class MenuWheel {
 public:
  static std::function<void()> Build(engine::Runtime& runtime, engine::TextLabel& money);
};

}  // namespace brinewick
