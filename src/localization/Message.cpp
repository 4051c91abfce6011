/*
 * Shows a text in a label and closes by deactivating its own object. The manager is looked up
 * again whenever the panel is enabled, and translated messages read through that handle.
 */
#include "localization/Message.h"

#include "localization/LanguageManager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/TextLabel.h"

namespace brinewick {

void Message::Enabled() {
  LanguageManager* manager = LanguageManager::Find(GetRuntime());
  lang = manager ? engine::HandleOf(*manager) : engine::Handle<LanguageManager>();
}

void Message::Update(float seconds) {
  (void)seconds;
  const engine::Input& input = GetRuntime().GetInput();
  const bool enter = input.KeyPressed(engine::Key::RETURN) || input.KeyPressed(engine::Key::KEYPAD_ENTER);
  // The panel may be hidden through a parent, so the whole chain is checked, not just its own
  // flag.
  if (enter && Object().ActiveInTree()) CloseButton();
}

void Message::CloseButton() { Object().SetActive(false); }

void Message::ChangeMessage(const std::string& message) { Show(message); }

void Message::ChangeMultiLanguageMessage(const std::string& code) {
  // Activation comes first because Enabled sets lang, which the next line reads.
  Object().SetActive(true);
  Show(lang && lang->langReader ? lang->langReader->getString(code) : std::string());
}

void Message::Show(std::string text) {
  if (_text) _text->SetText(std::move(text));
}

}  // namespace brinewick
