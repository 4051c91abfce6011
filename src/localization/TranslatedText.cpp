/*
 * Keeps a label in step with the loaded table by polling the reader's update flag. Refresh uses
 * the reader unchecked, so both callers test for it first.
 */
#include "localization/TranslatedText.h"

#include "localization/LanguageManager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/TextLabel.h"

namespace brinewick {

void TranslatedText::Enabled() {
  LanguageManager* manager = LanguageManager::Find(GetRuntime());
  lang = manager ? engine::HandleOf(*manager) : engine::Handle<LanguageManager>();
  // Catches up with a table whose flag was raised and cleared while this text was inactive.
  if (lang && lang->langReader) Refresh();
}

void TranslatedText::Update(float seconds) {
  (void)seconds;
  if (lang && lang->langReader && lang->langReader->update) Refresh();
}

void TranslatedText::Refresh() {
  if (auto* text = FindComponent<engine::TextLabel>()) text->SetText(lang->langReader->getString(param));
}

}  // namespace brinewick
