#pragma once

#include "scenes/AppHooks.h"

namespace engine {
class Runtime;
}

namespace brinewick {

// The "Menu" scene (build index 1): the balance, the level map with its buy panel, the dock (perk shop,
// leaderboard, achievements, quit), the rate prompt, the tutorial slides, the perk shop and the
// fader. The run-long objects must already be alive.
class MenuScene {
 public:
  static void Build(engine::Runtime& runtime, const AppHooks& hooks);
};

}  // namespace brinewick
