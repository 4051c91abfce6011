// Every caption key the scenes ask for is in every language table or in every locale, as its prefix
// decides: keys gathered from the built scenes (every scene, the menu with its picker open), not
// from a list kept beside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "localization/I18n.h"
#include "localization/LanguageFiles.h"
#include "localization/LanguageManager.h"
#include "localization/LanguageReader.h"
#include "localization/Languages.h"
#include "localization/LocaleFile.h"
#include "localization/LocaleText.h"
#include "localization/LocalizedCaption.h"
#include "localization/TranslatedText.h"
#include "match/UImanager.h"
#include "menu/MenuManager.h"
#include "platform/files/FileIo.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/kit/Captions.h"
#include "scenes/BuildList.h"
#include "scenes/MenuLanguage.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

const std::filesystem::path ASSETS = BRINEWICK_ASSET_DIR;

void GatherKeys(const engine::Runtime& runtime, std::set<std::string>& keys) {
  for (const TranslatedText* text : runtime.FindComponentsInScene<TranslatedText>()) keys.insert(text->param);
  for (const LocaleText* text : runtime.FindComponentsInScene<LocaleText>()) {
    if (text->TextId != LocaleText::ISO_CODE) keys.insert(text->TextId);
  }
}

// The keys every scene's labels are bound to, and the captions the kit knows in English (the texts the
// scenes set from code: titles, prices, the wheel's "Ready!").
std::set<std::string> KeysTheScenesAskFor() {
  std::set<std::string> keys;
  testsupport::MatchBoot boot;
  for (const auto& [key, english] : engine::Captions::English()) keys.insert(key);
  boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);  // the slides wait for the picker
  boot.runtime.LoadScene(BuildList::MENU);
  boot.Frames(1);
  boot.TapOn(*boot.runtime.FindNamed("MenuCanvas")->FindChild(MenuLanguage::BUTTON));
  boot.Frames(1);
  GatherKeys(boot.runtime, keys);
  for (const std::string_view scene : BuildList::Names()) {
    if (scene == BuildList::MENU) continue;  // gathered above, with the picker open
    boot.runtime.LoadScene(std::string(scene));
    boot.Frames(1);
    GatherKeys(boot.runtime, keys);
  }
  return keys;
}

}  // namespace

TEST(SceneCaptionKeys, EveryKeyTheScenesAskForIsInEveryTableOrEveryLocale) {
  const std::set<std::string> keys = KeysTheScenesAskFor();
  ASSERT_TRUE(keys.contains("menu.language")) << "the picker's title, built only when it opens";
  ASSERT_TRUE(keys.contains("match.share"));
  for (const Language& row : Languages::Offered()) {
    const std::string language(row.name);
    const LanguageFiles::Entry entry = LanguageFiles::Packaged(language);
    LanguageReader table;
    ASSERT_TRUE(table.SetLocalLanguage((ASSETS / entry.file).string(), entry.element)) << language;
    for (const std::string& key : keys) {
      if (LocalizedCaption::SourceOf(key) != LocalizedCaption::Source::LANGUAGE_TABLE) continue;
      EXPECT_TRUE(table.XML_Strings.contains(key)) << language << " has no " << key;
    }
  }
  for (const Language& row : Languages::All()) {
    if (!row.hasLocale) continue;
    const std::string code(row.code);
    const LocaleFile::Table locale =
        LocaleFile::Parse(engine::FileIo::Read(ASSETS / "I18n" / (code + ".txt")).value_or("")).fields;
    for (const std::string& key : keys) {
      if (LocalizedCaption::SourceOf(key) != LocalizedCaption::Source::DEVICE_LOCALE) continue;
      EXPECT_TRUE(locale.contains(key)) << code << " has no " << key;
    }
  }
}

// The share button stands among the match's own buttons, so it speaks the language the player picked,
// as they do, whatever the device's.
TEST(SceneCaptionKeys, TheShareButtonSpeaksThePickedLanguage) {
  const struct {
    const char* language;
    const char* share;
    const char* next;
  } cases[] = {{"Korean", "공유", "다음"}, {"Italian", "Condividi", "Avanti"}, {"English", "Share", "Next"}};
  I18n::SetDeviceLanguage("en_US.UTF-8");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    testsupport::MatchBoot boot;
    LanguageManager::instance->SelectLanguage(c.language, true);
    boot.LoadMatch(1);
    boot.Rules().pirateRemaining = 0;
    boot.Frames(1);
    ASSERT_TRUE(boot.Hud().victoryShare->ActiveInTree());
    EXPECT_EQ(boot.Hud().victoryShare->FindChild("ShareButton_Txt")->FindComponent<engine::TextLabel>()->Text(),
              c.share);
    EXPECT_EQ(boot.Hud().victoryPanel->FindChild("NextButton/NextButton_Txt")->FindComponent<engine::TextLabel>()->Text(),
              c.next);
  }
  I18n::Unload();
}
