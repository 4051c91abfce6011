/*
 * Checks the path from environment variables to a locale name, from that name to a two-letter
 * code, and from the code to a table of texts that components copy into labels. The table is
 * static state that is read on first use and kept until it is unloaded, so the fixture unloads it
 * before and after each test. Tests write their locale files and set the device language first,
 * then read the table directly or step the runtime so that components start.
 */
#include "localization/I18n.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "localization/ChangeLangTextRich.h"
#include "localization/ChangeLangTextSimple.h"
#include "localization/DeviceLanguage.h"
#include "localization/ScratchRuntime.h"
#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/ui/TextLabel.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

using namespace brinewick;
using testsupport::LogSearch;

namespace {

struct LocaleCase {
  std::string localeName;
  std::string code;
};

class DeviceLanguageCode : public ::testing::TestWithParam<LocaleCase> {};

struct Locale : ::testing::Test {
  // Declared before the runtime, which lives in this folder, so the folder is created first and
  // removed last.
  testsupport::ScratchFolder folder;
  testsupport::ScratchRuntime runtime{folder.Path()};

  Locale() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    // The table outlives a test, so one left by an earlier test would be used instead of the files
    // written here.
    I18n::Unload();
  }
  ~Locale() override {
    I18n::Unload();
    engine::Log::SetEcho(true);
  }
  void Write(const std::string& code, const std::string& text) {
    const auto path = runtime.Folders().Assets() / "I18n" / (code + ".txt");
    std::filesystem::create_directories(path.parent_path());
    // A fatal assertion returns from the enclosing function, which is why this helper returns
    // void. It ends only the helper, not the calling test.
    ASSERT_TRUE(engine::FileIo::Write(path, text));
  }
  template <class T>
  engine::TextLabel& AddText(const std::string& textId) {
    engine::SceneObject& object = runtime.CreateObject(textId);
    auto& label = object.AddComponent<engine::TextLabel>("authored");
    // The key is assigned after the component is attached. That is early enough because the
    // component first uses it when it starts, in the next step.
    object.AddComponent<T>().TextId = textId;
    return label;
  }
};

}  // namespace

TEST_P(DeviceLanguageCode, MapsTheLanguagePartOfTheName) {
  EXPECT_EQ(DeviceLanguage::Code(GetParam().localeName), GetParam().code) << GetParam().localeName;
}

// Region, encoding and modifier are dropped, with either separator: "es_ES@euro" and "pt-BR" give
// ES and PT. Unsupported languages give EN, and so does "french", because the whole part before a
// separator must match, not just its first two letters.
INSTANTIATE_TEST_SUITE_P(Names, DeviceLanguageCode,
                         ::testing::Values(LocaleCase{"en_GB.UTF-8", "EN"}, LocaleCase{"fr_FR.UTF-8", "FR"},
                                           LocaleCase{"it_IT", "IT"}, LocaleCase{"pt-BR", "PT"},
                                           LocaleCase{"ES", "ES"}, LocaleCase{"es_ES@euro", "ES"},
                                           LocaleCase{"de_DE.UTF-8", "EN"}, LocaleCase{"ko-KR", "EN"},
                                           LocaleCase{"C", "EN"}, LocaleCase{"POSIX", "EN"},
                                           LocaleCase{"", "EN"}, LocaleCase{"french", "EN"}));

TEST(DeviceLanguageEnvironment, TheFirstSetAndNonEmptyOfLcAllLcMessagesAndLangWins) {
  std::map<std::string, std::string> variables;
  // Captures the map by reference, so each later change to it is seen by the next lookup.
  const auto environment = [&](std::string_view name) -> std::optional<std::string> {
    const auto found = variables.find(std::string(name));
    return found == variables.end() ? std::nullopt : std::optional(found->second);
  };
  EXPECT_EQ(DeviceLanguage::FromEnvironment(environment), "");
  // LC_CTYPE is not consulted, so LANG wins although LC_CTYPE is also set.
  variables = {{"LANG", "it_IT.UTF-8"}, {"LC_CTYPE", "fr_FR.UTF-8"}};
  EXPECT_EQ(DeviceLanguage::FromEnvironment(environment), "it_IT.UTF-8");
  variables["LC_MESSAGES"] = "pt_PT";
  EXPECT_EQ(DeviceLanguage::FromEnvironment(environment), "pt_PT");
  variables["LC_ALL"] = "";
  EXPECT_EQ(DeviceLanguage::FromEnvironment(environment), "pt_PT");
  variables["LC_ALL"] = "es_ES";
  EXPECT_EQ(DeviceLanguage::FromEnvironment(environment), "es_ES");
}

TEST_F(Locale, TheDeviceLanguagesFileIsReadOnceAndNotReloaded) {
  Write("en", "hello=Hello\n");
  // The doubled backslash puts a backslash and an n in the file; reading turns the pair into a
  // real line break.
  Write("it", "hello=Ciao\nlines=uno\\ndue\n");
  I18n::SetDeviceLanguage("it_IT.UTF-8");
  EXPECT_EQ(I18n::Fields().at("hello"), "Ciao");
  EXPECT_EQ(I18n::Fields().at("lines"), "uno\ndue");
  EXPECT_EQ(I18n::GetLanguage(), "it");
  EXPECT_EQ(I18n::Get2LetterISOCodeFromSystemLanguage(), "IT");
  // The file now differs from the table in memory, so the old text below proves that it was not
  // read again.
  Write("it", "hello=Salve\n");
  EXPECT_EQ(I18n::Fields().at("hello"), "Ciao");
}

// The locale's texts stay among the runtime's shown texts, for the renderer to bake their letters
// whichever language table comes and goes.
TEST_F(Locale, ItsTextsAreShownTextsForTheWholeRun) {
  Write("fr", "close=Fermer\nback=Retour\n");
  I18n::SetDeviceLanguage("fr_FR.UTF-8");
  EXPECT_EQ(runtime.Texts().Texts().find("Fermer"), std::string::npos) << "not before the table loads";
  I18n::Fields();
  // Replacing the runtime's own shown texts must not drop those of the locale.
  runtime.Texts().Set("Gioca");
  for (const char* text : {"Fermer", "Retour", "Gioca"}) {
    EXPECT_NE(runtime.Texts().Texts().find(text), std::string::npos) << text;
  }
}

TEST_F(Locale, AnotherLanguageOrAMissingFileFallsBackToEnglishQuietlyKeepingTheDeviceCode) {
  Write("en", "hello=Hello\n");
  I18n::SetDeviceLanguage("de_DE");
  EXPECT_EQ(I18n::Fields().at("hello"), "Hello");
  EXPECT_EQ(I18n::GetLanguage(), "en");

  // Without this the English table read above would stay in use. Next, Portuguese has no file: the
  // texts come from English while the language stays "pt", and nothing is logged.
  I18n::Unload();
  I18n::SetDeviceLanguage("pt-BR");
  EXPECT_EQ(I18n::GetLanguage(), "pt");
  EXPECT_EQ(I18n::Fields().at("hello"), "Hello");
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

TEST_F(Locale, NoFileAtAllIsLoggedWithTheDevicesPathAndLeavesTheTableEmpty) {
  I18n::SetDeviceLanguage("fr_FR");
  EXPECT_TRUE(I18n::Fields().empty());
  EXPECT_TRUE(LogSearch::ErrorContaining("File not found for I18n: "));
  EXPECT_TRUE(LogSearch::ErrorContaining("I18n/fr.txt"));
  // The English fallback is missing too, yet there is a single error, and it names the device's
  // file.
  EXPECT_EQ(LogSearch::ErrorCount(), 1u);
}

TEST_F(Locale, AFileOverTheCapIsRefusedAndLoggedAndEnglishIsReadInstead) {
  Write("en", "hello=Hello\n");
  // The first line is 11 bytes, so the file is 11 bytes over the cap.
  Write("it", "hello=Ciao\n" + std::string(LocaleFile::MAX_FILE_BYTES, '#'));
  I18n::SetDeviceLanguage("it_IT");
  EXPECT_EQ(I18n::Fields().at("hello"), "Hello");
  EXPECT_TRUE(LogSearch::ErrorContaining("I18n/it.txt: too large"));
}

TEST_F(Locale, ARepeatedKeyIsLoggedEscaped) {
  // The literals are split because a hex escape takes every hex digit that follows, and the 2
  // would join \x9b. The key holds a control character, U+009B, and a byte that is not valid
  // UTF-8; the log must show both as escapes.
  Write("en", "\xc2\x9b" "2J\xff=1\n\xc2\x9b" "2J\xff=2\n");
  I18n::SetDeviceLanguage("en_GB");
  I18n::Fields();
  EXPECT_TRUE(LogSearch::ErrorContaining("I18n: the key \"\\u{9b}2J\\xff\" is repeated"));
}

TEST_F(Locale, TextsAreSetOnceWhenTheyStartAndISOCodeIsTheDeviceCode) {
  // The file's own ISOCode entry must lose to the device code, which the label shows in lower
  // case.
  Write("es", "title=Título\nISOCode=not this\n");
  I18n::SetDeviceLanguage("es_ES");
  engine::TextLabel& simple = AddText<ChangeLangTextSimple>("title");
  engine::TextLabel& rich = AddText<ChangeLangTextRich>("ISOCode");
  engine::TextLabel& unknown = AddText<ChangeLangTextSimple>("unknown");
  runtime.Step(0.016f);
  EXPECT_EQ(simple.Text(), "Título");
  EXPECT_EQ(rich.Text(), "es");
  EXPECT_EQ(unknown.Text(), "authored");
  EXPECT_TRUE(LogSearch::ErrorContaining("unknown"));

  // Switching the object off and on must not set the text again, since that happens only at start.
  simple.SetText("changed");
  simple.Object().SetActive(false);
  simple.Object().SetActive(true);
  runtime.Step(0.016f);
  EXPECT_EQ(simple.Text(), "changed");
}

TEST_F(Locale, AComponentWithoutATextLabelChangesNothing) {
  Write("en", "title=Title\n");
  I18n::SetDeviceLanguage("en_US");
  engine::SceneObject& object = runtime.CreateObject("Bare");
  object.AddComponent<ChangeLangTextSimple>().TextId = "title";
  runtime.Step(0.016f);
  // The component neither adds a label of its own nor logs the absence.
  EXPECT_EQ(object.Components().size(), 1u);
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}
