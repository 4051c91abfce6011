#pragma once

#include <span>
#include <string_view>

#include "scenes/AppHooks.h"

namespace engine {
class Runtime;
}

namespace brinewick {

// The game's scenes, one row each in build-index order (the table in BuildList.cpp): the intro 0 (the
// scene the game starts in), "Menu" 1, "Game" 2, "Mystery" 3 and "Tutorial" 4. The intro's play button
// loads index 1, the level map's return button index 0. The programs' --scene values and the tests read
// the names from here.
class BuildList {
 public:
  static constexpr const char* INTRO = "Intro";
  static constexpr const char* MENU = "Menu";
  static constexpr const char* GAME = "Game";
  static constexpr const char* MYSTERY = "Mystery";
  static constexpr const char* TUTORIAL = "Tutorial";

  // The scenes' names by build index.
  static std::span<const std::string_view> Names();
  static bool Has(std::string_view name);

  // Registers the scenes in build-index order, before any other the runtime is given; the menu gets
  // the program's hooks.
  static void Register(engine::Runtime& runtime, const AppHooks& hooks = {});
};

}  // namespace brinewick
