#pragma once

#include <functional>

namespace brinewick {

// What the program that runs the game lends its scenes: how to end the application (the menu's quit
// button; without it the button does nothing) and whether the developer's aids are shown.
struct AppHooks {
  std::function<void()> quit;
  bool developer = false;
};

}  // namespace brinewick
