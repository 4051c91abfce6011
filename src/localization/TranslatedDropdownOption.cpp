/*
 * Fills a drop-down from a list of keys, at start if a table is already loaded and from Update
 * when one is flagged as new. The manager is looked up only at start.
 */
#include "localization/TranslatedDropdownOption.h"

#include "localization/LanguageManager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Dropdown.h"

namespace brinewick {

bool TranslatedDropdownOption::HasReader() const { return lang && lang->langReader; }

void TranslatedDropdownOption::Started() {
  LanguageManager* manager = LanguageManager::Find(GetRuntime());
  if (manager) lang = engine::HandleOf(*manager);
  if (HasReader()) Rebuild();
}

void TranslatedDropdownOption::Update(float seconds) {
  (void)seconds;
  if (HasReader() && lang->langReader->update && !updated) Rebuild();
  if (HasReader() && updated && lang->langReader->update) updated = false;
}

// Callers must check HasReader first. A key the table lacks still adds an empty option, so option
// positions keep matching OptionsKeys.
void TranslatedDropdownOption::Rebuild() {
  TranslatedKeys.clear();
  for (const std::string& key : OptionsKeys) TranslatedKeys.push_back(lang->langReader->getString(key));
  if (auto* list = FindComponent<engine::Dropdown>()) {
    list->ClearOptions();
    list->AddOptions(TranslatedKeys);
  }
  updated = true;
}

}  // namespace brinewick
