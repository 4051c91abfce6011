#pragma once

namespace engine {
class SceneObject;
}

namespace brinewick {

// The menu's language button and its flag picker: the button opens a board with a flag for each
// language; a flag selects its language, which the language manager loads and stores under
// "Language", and closes the board.
class MenuLanguage {
 public:
  static constexpr const char* BUTTON = "LanguageButton";
  static constexpr const char* PICKER = "LanguagePicker";

  static void Build(engine::SceneObject& canvas);
};

}  // namespace brinewick
