/*
 * Looks its text up once at start. The reserved id is tested first, so a table entry under that id
 * is never shown.
 */
#include "localization/LocaleText.h"

#include "localization/I18n.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace brinewick {

void LocaleText::Started() {
  auto* text = FindComponent<engine::TextLabel>();
  if (!text) return;
  if (TextId == ISO_CODE) {
    text->SetText(I18n::GetLanguage());
    return;
  }
  if (const auto entry = I18n::Lookup(TextId)) text->SetText(*entry);
}

}  // namespace brinewick
