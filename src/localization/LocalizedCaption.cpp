/*
 * Decides from a key's prefix which of two tables holds a caption, and applies that one rule to
 * labels, direct reads and the engine kit. Bind leaves the work to a component on the label's
 * object, while Text reads the table at once. The resolver handed to the kit returns no value for
 * a missing key, where Text returns an empty string, so the kit can tell the two cases apart.
 */
#include "localization/LocalizedCaption.h"

#include <array>
#include <optional>

#include "localization/ChangeLangTextSimple.h"
#include "localization/I18n.h"
#include "localization/LanguageManager.h"
#include "localization/TranslatedText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/kit/Captions.h"

namespace brinewick {
namespace {

template <class Table>
std::optional<std::string> Entry(const Table& table, std::string_view key) {
  const auto found = table.find(std::string(key));
  return found == table.end() ? std::nullopt : std::optional<std::string>(found->second);
}

}  // namespace

LocalizedCaption::Source LocalizedCaption::SourceOf(std::string_view key) {
  // The dot belongs to the prefix: "video.title" is a device-locale key, while "videos" falls
  // through to the language table.
  constexpr std::array<std::string_view, 4> LOCALE_GROUPS{"overlay.", "services.", "video.", "share."};
  for (std::string_view group : LOCALE_GROUPS) {
    if (key.starts_with(group)) return Source::DEVICE_LOCALE;
  }
  return Source::LANGUAGE_TABLE;
}

void LocalizedCaption::Bind(engine::TextLabel& label, std::string_view key) {
  if (SourceOf(key) == Source::DEVICE_LOCALE) {
    label.Object().AddComponent<ChangeLangTextSimple>().TextId = std::string(key);
  } else {
    // The key goes through the constructor because Enabled, which reads it, may run before
    // AddComponent returns.
    label.Object().AddComponent<TranslatedText>(std::string(key));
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

void LocalizedCaption::InstallInKit(LanguageManager& manager) {
  engine::Captions::SetBinder(&LocalizedCaption::Bind);
  // The resolver holds a handle, not a reference, and tests it on each call. It also fetches the
  // reader each time, so a language change needs no new resolver.
  engine::Captions::SetResolver([manager = engine::HandleOf(manager)](std::string_view key) {
    if (SourceOf(key) == Source::DEVICE_LOCALE) return Entry(I18n::Fields(), key);
    if (!manager || !manager->langReader) return std::optional<std::string>();
    return Entry(manager->langReader->XML_Strings, key);
  });
}

void LocalizedCaption::RemoveFromKit() {
  engine::Captions::SetBinder({});
  engine::Captions::SetResolver({});
}

}  // namespace brinewick
