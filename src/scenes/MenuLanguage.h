#pragma once

#include <vector>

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

  // A language the picker offers: the name the language manager knows it by, and what it calls itself.
  struct Offered {
    const char* language;
    const char* name;
  };

  static void Build(engine::SceneObject& canvas);
  // The picker's languages, in its order.
  static std::vector<Offered> Languages();
};

}  // namespace brinewick
