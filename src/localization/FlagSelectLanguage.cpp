/*
 * Ties a language button to the LanguageManager found at start; without a manager the button stays
 * visible and gets no click handler.
 */
#include "localization/FlagSelectLanguage.h"

#include "localization/LanguageManager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"

namespace brinewick {

void FlagSelectLanguage::Started() {
  LanguageManager* manager = LanguageManager::Find(GetRuntime());
  if (!manager) return;
  lang = engine::HandleOf(*manager);
  if (manager->CurrentLanguage != nameItem) Object().SetActive(false);
  if (auto* button = FindComponent<engine::Button>()) {
    button->AddClickHandler(*this, [this] {
      // The handle is tested at each click because the manager may be gone by then.
      if (lang) lang->SelectLanguage(Language, lang->isLocal);
    });
  }
}

}  // namespace brinewick
