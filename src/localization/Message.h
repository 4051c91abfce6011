#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class TextLabel;
}

namespace brinewick {

class LanguageManager;

// A message panel: shows a given or a translated text, and closes on its button or on Return / keypad
// Enter while it is open.
class Message : public engine::Component {
 public:
  engine::Handle<LanguageManager> lang;
  engine::Handle<engine::TextLabel> _text;

  void ChangeMessage(const std::string& message);
  // Opens the panel with the string under `code`; with no table loaded the text is left empty.
  void ChangeMultiLanguageMessage(const std::string& code);
  void CloseButton();

 protected:
  void Enabled() override;
  void Update(float seconds) override;

 private:
  void Show(std::string text);
};

}  // namespace brinewick
