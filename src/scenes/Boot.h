#pragma once

#include "scenes/AppHooks.h"

namespace engine {
class Runtime;
}

namespace brinewick {

// Starts the game in a runtime made with its platform's services (the desktop, headless or web
// runtime): registers the build list and loads the intro, so the run objects are alive and start in
// the next frame. Every program and every test fixture starts the game here; a program lends the menu
// its hooks.
class Boot {
 public:
  static void Start(engine::Runtime& runtime, const AppHooks& hooks = {});
};

}  // namespace brinewick
