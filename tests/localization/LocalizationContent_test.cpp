// The packaged language tables and locale files: complete, readable, and each key carried by the
// mechanism the captions look it up in.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "localization/I18n.h"
#include "localization/LanguageFiles.h"
#include "localization/LanguageManager.h"
#include "localization/LanguageReader.h"
#include "localization/Languages.h"
#include "localization/LocaleFile.h"
#include "localization/LocalizedCaption.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/files/FileIo.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/kit/Captions.h"
#include "scenes/EnglishCaptions.h"
#include "support/LogSearch.h"

using namespace brinewick;

namespace {

const std::filesystem::path ASSETS = BRINEWICK_ASSET_DIR;

// Drops the texts, so that tables in different languages can be compared by their keys alone.
std::set<std::string> Keys(const LanguageReader& reader) {
  std::set<std::string> keys;
  for (const auto& [key, text] : reader.XML_Strings) keys.insert(key);
  return keys;
}

LanguageReader Packaged(const std::string& language) {
  const LanguageFiles::Entry entry = LanguageFiles::Packaged(language);
  LanguageReader reader;
  // The entry's file has to be a relative path: joining an absolute one with / would discard
  // ASSETS.
  EXPECT_TRUE(reader.SetLocalLanguage((ASSETS / entry.file).string(), entry.element)) << language;
  // SetLocalLanguage alone does not prove that the element was found, so update is checked too.
  // Both are EXPECT because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(reader.update) << language;
  return reader;
}

LocaleFile::Table Locale(const std::string& code) {
  const auto text = engine::FileIo::Read(ASSETS / "I18n" / (code + ".txt"));
  EXPECT_TRUE(text) << code;
  // A file that cannot be read has been reported above and is parsed as empty text, so the caller
  // gets a table to compare in either case.
  const LocaleFile::Parsed parsed = LocaleFile::Parse(text.value_or(""));
  // Repeats are checked here because callers receive only the fields and could not see them.
  EXPECT_TRUE(parsed.repeatedKeys.empty()) << code;
  return parsed.fields;
}

std::string Name(const Language& language) { return std::string(language.name); }
std::string Code(const Language& language) { return std::string(language.code); }

// The files of a packaged folder with `extension`, without it.
std::set<std::string> FilesIn(const std::filesystem::path& folder, const char* extension) {
  std::set<std::string> stems;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    // The extension includes its dot, so callers pass ".xml" and not "xml"; ENG.xml gives the stem
    // ENG. Subfolders are not searched.
    if (file.path().extension() == extension) stems.insert(file.path().stem().string());
  }
  return stems;
}

}  // namespace

// Each row's table and locale file is packaged, and each packaged one is a row's: a file without a row
// would never be read, a row without its file would read English.
TEST(LocalizationContent, TheLanguagesTableNamesEveryPackagedFileAndNoOther) {
  std::set<std::string> tables, locales, names, codes;
  for (const Language& language : Languages::All()) {
    SCOPED_TRACE(Name(language));
    // insert reports false in second when the value is already in the set, which is how a
    // duplicate row shows.
    EXPECT_TRUE(names.insert(Name(language)).second) << "a name once";
    EXPECT_TRUE(codes.insert(Code(language)).second) << "a code once";
    if (language.HasTable()) tables.insert(std::string(language.table));
    if (language.hasLocale) locales.insert(Code(language));
  }
  // Comparing whole sets catches both directions at once: a file without a row and a row without a
  // file.
  EXPECT_EQ(FilesIn(ASSETS / "Glossaria" / "Lang", ".xml"), tables);
  EXPECT_EQ(FilesIn(ASSETS / "I18n", ".txt"), locales);
  const Language& english = Languages::Fallback();
  EXPECT_TRUE(english.HasTable() && english.hasLocale) << "what the others fall back to has both";
  for (const Language& language : Languages::Offered()) {
    EXPECT_TRUE(LanguageReader().SetLocalLanguage((ASSETS / LanguageFiles::Packaged(Name(language)).file).string(),
                                                  Name(language)))
        << "the table holds its language's element: " << language.name;
  }
}

TEST(LocalizationContent, EveryLanguageHasEveryEnglishKeyWithAText) {
  const LanguageReader english = Packaged(Name(Languages::Fallback()));
  // An empty English table would let the loops over its keys pass without checking anything.
  ASSERT_FALSE(english.XML_Strings.empty());
  for (const Language& row : Languages::Offered()) {
    const std::string language = Name(row);
    const LanguageReader reader = Packaged(language);
    // Equal sets mean that a language may not carry additional keys either, which makes the check
    // of the English keys' source below hold for the other tables too.
    EXPECT_EQ(Keys(reader), Keys(english)) << language;
    for (const auto& [key, text] : reader.XML_Strings) EXPECT_FALSE(text.empty()) << language << " " << key;
  }
  for (const auto& [key, text] : english.XML_Strings) {
    EXPECT_EQ(LocalizedCaption::SourceOf(key), LocalizedCaption::Source::LANGUAGE_TABLE) << key;
  }
}

// Every caption the scenes and the engine's overlays show is in every language table or in every
// locale, as its prefix decides, and the English file says what the scenes show without a table.
TEST(LocalizationContent, EveryCaptionShownIsInEveryLanguageAndLocale) {
  EnglishCaptions::Install();
  const auto shown = engine::Captions::English();
  // These two keys are probes: if the captions were not installed, the loop below would have
  // little or nothing to check.
  ASSERT_TRUE(shown.contains("menu.perks"));
  ASSERT_TRUE(shown.contains("overlay.close"));
  // Each file is loaded once before the loop over the captions, and the maps are not const because
  // the lookups below use operator[].
  std::map<std::string, LanguageReader> languages;
  for (const Language& language : Languages::Offered()) languages[Name(language)] = Packaged(Name(language));
  std::map<std::string, LocaleFile::Table> locales;
  for (const Language& language : Languages::All()) {
    if (language.hasLocale) locales[Code(language)] = Locale(Code(language));
  }
  for (const auto& [key, english] : shown) {
    SCOPED_TRACE(key);
    if (LocalizedCaption::SourceOf(key) == LocalizedCaption::Source::LANGUAGE_TABLE) {
      // operator[] adds an empty text for a missing key, so a gap in the English table shows here
      // as a mismatch and not in the contains check that follows.
      EXPECT_EQ(languages["English"].XML_Strings[key], english);
      for (auto& [language, reader] : languages) EXPECT_TRUE(reader.XML_Strings.contains(key)) << language;
    } else {
      EXPECT_EQ(locales["en"][key], english);
      for (auto& [code, table] : locales) EXPECT_TRUE(table.contains(key)) << code;
    }
  }
}

TEST(LocalizationContent, TheEnglishFileCarriesTheLanguagesTheTableServerHasNoFileFor) {
  // A file that cannot be read becomes an empty document, which SetLanguageOnWeb refuses, so the
  // ASSERT in the loop stops the test.
  const std::string englishFile = engine::FileIo::Read(ASSETS / LanguageFiles::Packaged("English").file).value_or("");
  for (const Language& row : Languages::Offered()) {
    // Languages with a file of their own on the server do not depend on the English one.
    if (row.tableOnServer) continue;
    const std::string language = Name(row);
    ASSERT_EQ(LanguageFiles::Web(language).file, "/Glossaria_Languages/ENG.xml");
    LanguageReader fromEnglish;
    ASSERT_TRUE(fromEnglish.SetLanguageOnWeb(englishFile, language));
    // This comparison is what proves that the language is in the English file, since
    // SetLanguageOnWeb also returns true when the element is absent. Texts must match as well as
    // keys, so a change to one copy has to be made in the other.
    EXPECT_EQ(fromEnglish.XML_Strings, Packaged(language).XML_Strings) << language;
  }
}

TEST(LocalizationContent, EveryLocaleHasEveryEnglishKey) {
  const LocaleFile::Table english = Locale("en");
  ASSERT_FALSE(english.empty());
  for (const Language& language : Languages::All()) {
    if (!language.hasLocale) continue;
    const std::string code = Code(language);
    const LocaleFile::Table table = Locale(code);
    // The same size together with the presence of each English key leaves no room for additional
    // keys.
    EXPECT_EQ(table.size(), english.size()) << code;
    for (const auto& [key, text] : english) EXPECT_TRUE(table.contains(key)) << code << " " << key;
  }
  for (const auto& [key, text] : english) {
    EXPECT_EQ(LocalizedCaption::SourceOf(key), LocalizedCaption::Source::DEVICE_LOCALE) << key;
  }
}

TEST(LocalizedCaptions, BoundLabelsFollowTheirMechanism) {
  engine::Log::SetEcho(false);
  // I18n's state is shared by the process: it is unloaded here so that French is read afresh, and
  // again at the end so that later tests do not inherit it.
  I18n::Unload();
  I18n::SetDeviceLanguage("fr_FR.UTF-8");
  {
    // The inner scope ends the runtime, and the manager with it, before the English captions are
    // installed again below.
    engine::HeadlessRuntime runtime;
    engine::SceneObject& managerObject = runtime.CreateObject("LanguageManager");
    managerObject.SetTag(LanguageManager::TAG);
    managerObject.AddComponent<LanguageManager>();
    auto& next = runtime.CreateObject("Next").AddComponent<engine::TextLabel>();
    LocalizedCaption::Bind(next, "match.next");
    auto& share = runtime.CreateObject("Share").AddComponent<engine::TextLabel>();
    LocalizedCaption::Bind(share, "share.save");
    runtime.Step(0.016f);
    // The device language is French, yet this caption stays English: match keys come from the
    // language table, share keys from the device's locale.
    EXPECT_EQ(next.Text(), "Next");
    EXPECT_EQ(share.Text(), "Enregistrer dans Images");
    EXPECT_EQ(LocalizedCaption::Text(runtime, "match.next"), "Next");
    EXPECT_EQ(LocalizedCaption::Text(runtime, "share.save"), "Enregistrer dans Images");

    // Choosing a language in the game switches only the table, so the next label turns Italian
    // while the share label keeps the device's French.
    LanguageManager::instance->SelectLanguage("Italian", true);
    runtime.Step(0.016f);
    EXPECT_EQ(next.Text(), "Avanti");
    EXPECT_EQ(share.Text(), "Enregistrer dans Images");
    EXPECT_EQ(LocalizedCaption::Text(runtime, "match.next"), "Avanti");
    // The share prefix sends this unknown key to the locale, where a miss gives an empty text and
    // an error naming the key.
    EXPECT_EQ(LocalizedCaption::Text(runtime, "share.missing"), "");
    EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("share.missing"));
    // The engine kit's captions read the same tables while the manager lives.
    EXPECT_EQ(engine::Captions::Text("match.next"), "Avanti");
    // An overlay caption follows the device's locale, so it is French although the game was set to
    // Italian.
    EXPECT_EQ(engine::Captions::Text("overlay.close"), "Fermer");
  }
  EnglishCaptions::Install();
  // With the manager gone, the installed English texts answer for both kinds of key, whatever the
  // device language is.
  EXPECT_EQ(engine::Captions::Text("match.next"), "Next");
  EXPECT_EQ(engine::Captions::Text("overlay.close"), "Close");
  I18n::Unload();
  engine::Log::SetEcho(true);
}
