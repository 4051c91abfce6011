#pragma once

#include <cstddef>
#include <span>

#include "localization/Languages.h"

namespace engine {
class SceneObject;
}

namespace brinewick {

// The menu's language button and its flag picker: the button opens a board with a flag for each
// language that has a table; a flag selects its language, which the language manager loads and stores
// under "Language", and closes the board.
class MenuLanguage {
 public:
  static constexpr const char* BUTTON = "LanguageButton";
  static constexpr const char* PICKER = "LanguagePicker";

  // Where the picker puts its board and rows, from its centre: the board is as tall as five rows need
  // and grows by a row's step for each further one, up to the tallest board the screen holds; past that
  // the rows close up.
  struct Layout {
    float boardHeight;
    float firstRowY;
    float rowStep;
    float titleY;
    float closeY;

    static Layout For(std::size_t rows);
  };

  // The button, which opens the picker over the game's languages.
  static void Build(engine::SceneObject& canvas);
  // The picker over `languages`' rows that have a table, in their order (nothing when one is open).
  static void OpenPicker(engine::SceneObject& canvas, std::span<const Language> languages);
};

}  // namespace brinewick
