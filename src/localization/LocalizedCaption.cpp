#include "localization/LocalizedCaption.h"

#include <array>

#include "localization/ChangeLangTextSimple.h"
#include "localization/I18n.h"
#include "localization/LanguageManager.h"
#include "localization/TranslatedText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace brinewick {

LocalizedCaption::Source LocalizedCaption::SourceOf(std::string_view key) {
  constexpr std::array<std::string_view, 3> LOCALE_GROUPS{"services.", "video.", "share."};
  for (std::string_view group : LOCALE_GROUPS) {
    if (key.starts_with(group)) return Source::DEVICE_LOCALE;
  }
  return Source::LANGUAGE_TABLE;
}

void LocalizedCaption::Bind(engine::TextLabel& label, std::string_view key) {
  if (SourceOf(key) == Source::DEVICE_LOCALE) {
    label.Object().AddComponent<ChangeLangTextSimple>().TextId = std::string(key);
  } else {
    label.Object().AddComponent<TranslatedText>().param = std::string(key);
  }
}

std::string LocalizedCaption::Text(engine::Runtime& runtime, std::string_view key) {
  const std::string name(key);
  if (SourceOf(key) == Source::LANGUAGE_TABLE) {
    LanguageManager* manager = LanguageManager::Find(runtime);
    return manager && manager->langReader ? manager->langReader->getString(name) : std::string();
  }
  return I18n::Lookup(name).value_or(std::string());
}

}  // namespace brinewick
