/*
 * Drives the language manager through a scratch runtime, checking how a language name becomes a
 * loaded table and how labels, dropdowns, flags and a message panel use it. Tables come from
 * packaged XML files or a loopback HTTP server: isLocal decides for the load at start, the second
 * argument of SelectLanguage for later ones. A packaged load finishes inside the call, while a web
 * load needs frames stepped until it ends. Stepping also starts components and clears the new
 * table's update flag, so a test steps before it relies on the manager's table.
 */
#include "localization/LanguageManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "localization/FlagSelectLanguage.h"
#include "localization/Message.h"
#include "localization/ScratchRuntime.h"
#include "localization/TranslatedDropdownOption.h"
#include "localization/TranslatedText.h"
#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextLabel.h"
#include "support/LogSearch.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScratchFolder.h"

using namespace brinewick;
using testsupport::LogSearch;

namespace {

// Longer than the hundredth of a second after which a new table's update flag is cleared, so a few
// of these frames outlast the flag.
constexpr float FRAME = 1.0f / 60;

// Holds French as well as English because web mode looks for French in the English file. Packaged
// mode reads French from its own FRA.xml.
const std::string ENGLISH_FILE =
    "<Glossaria>\n"
    "  <English><s name=\"play\">Play</s><s name=\"back\">Back</s></English>\n"
    "  <French><s name=\"play\">Jouer</s><s name=\"back\">Retour</s></French>\n"
    "</Glossaria>\n";
const std::string ITALIAN_FILE = "<Glossaria><Italian><s name=\"play\">Gioca</s><s name=\"back\">Indietro</s></Italian></Glossaria>";

// Both sources start with just the English and Italian files. A test that needs another packaged
// language writes it itself, and one that needs a failed load leaves it out.
struct Languages : ::testing::Test {
  testsupport::ScratchFolder folder;
  testsupport::ScratchRuntime runtime{folder.Path()};
  testsupport::LoopbackHttpServer server;

  Languages() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    WritePackaged("ENG.xml", ENGLISH_FILE);
    WritePackaged("ITA.xml", ITALIAN_FILE);
    server.Serve("/Glossaria_Languages/ENG.xml", 200, ENGLISH_FILE);
    server.Serve("/Glossaria_Languages/ITA.xml", 200, ITALIAN_FILE);
  }
  // The echo setting is shared by the whole process, so it is turned back on for tests outside
  // this fixture.
  ~Languages() override { engine::Log::SetEcho(true); }

  void WritePackaged(const std::string& name, const std::string& text) {
    const auto path = runtime.Folders().Assets() / "Glossaria" / "Lang" / name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(engine::FileIo::Write(path, text));
  }
  LanguageManager& AddManager(bool local) {
    engine::SceneObject& object = runtime.CreateObject("LanguageManager");
    object.SetTag(LanguageManager::TAG);
    LanguageManager& manager = object.AddComponent<LanguageManager>();
    // Set after attaching but before the first step, which is when the manager reads the stored
    // name and starts its first load. A test can still change tableServer or the stored language
    // in between.
    manager.isLocal = local;
    manager.tableServer = server.Url("");
    return manager;
  }
  // A label showing `key`, on an object that may start inactive.
  engine::TextLabel& AddText(const std::string& key, bool active = true) {
    engine::SceneObject& object = runtime.CreateObject("Text_" + key);
    // Deactivated before the components are attached, so an inactive text never has an active
    // moment in which to look up its key.
    object.SetActive(active);
    auto& label = object.AddComponent<engine::TextLabel>("authored");
    object.AddComponent<TranslatedText>().param = key;
    return label;
  }
  std::string Stored() { return runtime.GetSettings().GetString(LanguageManager::LANGUAGE_KEY); }
  // Steps frames (letting the loopback server answer) until `done`, for at most a few seconds.
  bool StepUntil(const std::function<bool()>& done) {
    // The condition is checked before each step, so one that already holds costs no frame. The
    // sleep matters because stepped frames pass game time, not the real time the server needs;
    // 3000 of them allow at least three seconds. The last call after the loop counts a condition
    // met by the final step.
    for (int frame = 0; frame < 3000 && !done(); ++frame) {
      runtime.Step(FRAME);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

}  // namespace

TEST_F(Languages, FirstRunLoadsEnglishFromThePackagedFileAndStoresNothing) {
  LanguageManager& manager = AddManager(true);
  runtime.Step(FRAME);
  EXPECT_EQ(LanguageManager::instance, &manager);
  EXPECT_TRUE(manager.opened);
  EXPECT_EQ(manager.CurrentLanguage, "English");
  ASSERT_TRUE(manager.langReader);
  EXPECT_EQ(manager.langReader->getString("play"), "Play");
  // English is only the default here. Leaving the key absent keeps a default apart from a choice
  // the player made.
  EXPECT_FALSE(runtime.GetSettings().HasKey(LanguageManager::LANGUAGE_KEY));
}

TEST_F(Languages, TheUpdateFlagIsClearedOnTheFirstFrameAfterAHundredthOfASecond) {
  LanguageManager& manager = AddManager(true);
  // The table is loaded in this step. The next three bring its age to 0.004, 0.008 and 0.012 s,
  // and only the last is past 0.01 s.
  runtime.Step(0.004f);
  ASSERT_TRUE(manager.langReader);
  EXPECT_TRUE(manager.langReader->update);
  runtime.Step(0.004f);
  EXPECT_TRUE(manager.langReader->update);
  runtime.Step(0.004f);
  EXPECT_TRUE(manager.langReader->update);  // 0.008 s after the load
  runtime.Step(0.004f);
  EXPECT_FALSE(manager.langReader->update);
}

TEST_F(Languages, AWebLoadStartedBeforeTheFlagIsClearedLeavesTheNewTableAlone) {
  LanguageManager& manager = AddManager(true);
  runtime.Step(0.004f);
  // Sharing ownership keeps the old reader alive after the manager drops it, so its flag can still
  // be inspected. The clearing already under way must act on this reader: the manager may hold
  // none when it falls due, or may hold the new one.
  const std::shared_ptr<LanguageReader> packaged = manager.langReader;
  manager.SelectLanguage("Italian", false);  // no reader while it downloads
  ASSERT_TRUE(StepUntil([&] { return manager.opened; }));
  EXPECT_FALSE(packaged->update);
  EXPECT_EQ(manager.langReader->getString("play"), "Gioca");
}

TEST_F(Languages, TheStoredChoiceIsLoadedAtStart) {
  // Stored before the first step, because the manager picks its first language then.
  runtime.GetSettings().SetString(LanguageManager::LANGUAGE_KEY, "Italian");
  LanguageManager& manager = AddManager(true);
  runtime.Step(FRAME);
  EXPECT_EQ(manager.CurrentLanguage, "Italian");
  EXPECT_EQ(manager.langReader->getString("play"), "Gioca");
}

TEST_F(Languages, SelectingLoadsAndStoresAnUnknownNameReadsEnglishAndTheSameNameOnlyStores) {
  LanguageManager& manager = AddManager(true);
  runtime.Step(FRAME);
  manager.SelectLanguage("Italian", true);
  EXPECT_EQ(manager.langReader->getString("play"), "Gioca");
  EXPECT_EQ(Stored(), "Italian");

  // A name without a table of its own reads the English file, but the name itself is kept and
  // stored.
  manager.SelectLanguage("German", true);
  EXPECT_EQ(manager.CurrentLanguage, "German");
  EXPECT_EQ(manager.langReader->getString("play"), "Play");
  EXPECT_EQ(Stored(), "German");

  // Kept only to compare addresses: an unchanged one shows that selecting the same name built no
  // new reader.
  const LanguageReader* loaded = manager.langReader.get();
  // With the key removed, its return shows that the second call stored the name even though it
  // loaded nothing.
  runtime.GetSettings().DeleteKey(LanguageManager::LANGUAGE_KEY);
  manager.SelectLanguage("German", true);
  EXPECT_EQ(manager.langReader.get(), loaded);
  EXPECT_EQ(Stored(), "German");
}

TEST_F(Languages, AFailedPackagedLoadInstallsNoReaderKeepsTheStoredNameAndIsRetriedNextTime) {
  LanguageManager& manager = AddManager(true);
  runtime.Step(FRAME);
  manager.SelectLanguage("Italian", true);
  manager.SelectLanguage("Korean", true);  // no KOR.xml
  EXPECT_FALSE(manager.opened);
  EXPECT_FALSE(manager.langReader);
  // The name is cleared on failure, so the next request for Korean does not count as the current
  // language and loads again. The stored name stays at the last language that loaded.
  EXPECT_EQ(manager.CurrentLanguage, "");
  EXPECT_EQ(Stored(), "Italian");
  EXPECT_TRUE(LogSearch::ErrorContaining("KOR.xml"));

  WritePackaged("KOR.xml", "<r><Korean><s name=\"play\">플레이</s></Korean></r>");
  manager.SelectLanguage("Korean", true);
  ASSERT_TRUE(manager.langReader);
  EXPECT_EQ(manager.langReader->getString("play"), "플레이");
  EXPECT_EQ(Stored(), "Korean");
}

// A well-formed table padded past the cap with a comment, so that only its size can refuse it.
std::string PaddedTable(std::size_t bytes) {
  const std::string table = "<r><English><s name=\"play\">Big</s></English><!--";
  // The 7 is the length of the closing "--></r>", so the result is exactly the requested size. For
  // 1048576 bytes the opening takes 48, leaving 1048521 letters of padding. A request below 55
  // bytes would wrap the unsigned subtraction.
  return table + std::string(bytes - table.size() - 7, 'x') + "--></r>";
}

TEST_F(Languages, APackagedFileOverTheCapIsRefusedAndLoggedAndOneAtTheCapIsRead) {
  WritePackaged("FRA.xml", PaddedTable(LanguageReader::MAX_FILE_BYTES));
  WritePackaged("KOR.xml", PaddedTable(LanguageReader::MAX_FILE_BYTES + 1));
  LanguageManager& manager = AddManager(true);
  runtime.Step(FRAME);
  manager.SelectLanguage("French", true);
  ASSERT_TRUE(manager.langReader);
  EXPECT_EQ(LogSearch::ErrorCount(), 1u);  // French is not in FRA.xml: only that is logged

  manager.SelectLanguage("Korean", true);
  EXPECT_FALSE(manager.opened);
  EXPECT_FALSE(manager.langReader);
  // French was stored although its file had no French texts, because the file itself was read. The
  // refused Korean file leaves that name in place.
  EXPECT_EQ(Stored(), "French");
  EXPECT_TRUE(LogSearch::ErrorContaining("KOR.xml: it is larger than 1048576 bytes"));
}

TEST_F(Languages, AMissingLanguageElementInstallsAnEmptyReader) {
  WritePackaged("FRA.xml", "<r><English/></r>");
  LanguageManager& manager = AddManager(true);
  runtime.Step(FRAME);
  manager.SelectLanguage("French", true);
  EXPECT_TRUE(manager.opened);
  ASSERT_TRUE(manager.langReader);
  // An empty reader is installed without the flag, so texts already on screen are not told to
  // refresh from it.
  EXPECT_FALSE(manager.langReader->update);
  EXPECT_TRUE(LogSearch::ErrorContaining("The specified language does not exist: French"));
}

// Each table installed with its language's texts becomes the runtime's shown texts, for the renderer to
// bake their letters; a table without the language keeps those of the texts already shown.
TEST_F(Languages, EachInstalledTableBecomesTheShownTextsAndAnEmptyOneKeepsTheLast) {
  WritePackaged("KOR.xml", "<r><Korean><s name=\"play\">\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4</s></Korean></r>");
  WritePackaged("FRA.xml", "<r><English/></r>");
  LanguageManager& manager = AddManager(true);
  runtime.Step(FRAME);
  // After selecting the language, shown must be among the runtime's texts and gone must not;
  // changes says whether the version has to move. The French row repeats the Korean text because
  // FRA.xml has no French element.
  struct Step {
    const char* language;
    const char* shown;
    const char* gone;
    bool changes;
  };
  const Step steps[] = {
      {"Korean", "\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4", "Play", true},  // 플레이
      {"French", "\xED\x94\x8C\xEB\xA0\x88\xEC\x9D\xB4", "Play", false},
      {"Italian", "Gioca", "\xED\x94\x8C", true},
      {"English", "Back", "Gioca", true},
  };
  EXPECT_NE(runtime.Texts().Texts().find("Play"), std::string::npos);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.language);
    // The steps build on each other, so each version is compared with the one just before the
    // call, and only for being different.
    const unsigned before = runtime.Texts().Version();
    manager.SelectLanguage(step.language, true);
    EXPECT_EQ(runtime.Texts().Version() != before, step.changes);
    EXPECT_NE(runtime.Texts().Texts().find(step.shown), std::string::npos);
    EXPECT_EQ(runtime.Texts().Texts().find(step.gone), std::string::npos);
  }
}

TEST_F(Languages, TheFirstManagerLivesAcrossLoadsAndALaterCopyDestroysItself) {
  // The scenes build nothing, so whatever is found after a load has survived the change of scene.
  runtime.RegisterScene("Menu", [](engine::Runtime&) {});
  runtime.RegisterScene("Game", [](engine::Runtime&) {});
  runtime.LoadScene("Menu");
  LanguageManager& first = AddManager(true);
  runtime.Step(FRAME);
  AddManager(true);
  // The copy gets a frame in which to start and remove itself before the scene changes.
  runtime.Step(FRAME);
  runtime.LoadScene("Game");
  runtime.Step(FRAME);
  EXPECT_EQ(LanguageManager::instance, &first);
  EXPECT_EQ(runtime.FindComponentsInScene<LanguageManager>().size(), 1u);
  EXPECT_EQ(LanguageManager::Find(runtime), &first);
}

TEST_F(Languages, WebModeDownloadsTheEnglishFileForFrenchAndItsOwnFileForItalian) {
  LanguageManager& manager = AddManager(false);
  runtime.Step(FRAME);
  EXPECT_FALSE(manager.opened);
  ASSERT_TRUE(StepUntil([&] { return manager.opened; }));
  EXPECT_EQ(manager.langReader->getString("play"), "Play");

  manager.SelectLanguage("French", false);
  // During a download there is no reader and no current name, but the choice is already stored. A
  // packaged load differs: it stores the name only once the file has been read.
  EXPECT_FALSE(manager.langReader);
  EXPECT_EQ(manager.CurrentLanguage, "");
  EXPECT_EQ(Stored(), "French");
  ASSERT_TRUE(StepUntil([&] { return manager.opened; }));
  EXPECT_EQ(manager.CurrentLanguage, "French");
  EXPECT_EQ(manager.langReader->getString("play"), "Jouer");

  manager.SelectLanguage("Italian", false);
  ASSERT_TRUE(StepUntil([&] { return manager.opened; }));
  EXPECT_EQ(manager.langReader->getString("play"), "Gioca");
  // French requests the English file a second time, so a downloaded file is not kept for the next
  // language that needs it.
  EXPECT_EQ(server.Received(), (std::vector<std::string>{"/Glossaria_Languages/ENG.xml", "/Glossaria_Languages/ENG.xml",
                                                         "/Glossaria_Languages/ITA.xml"}));
}

TEST_F(Languages, AWebLanguageMissingFromTheEnglishFileIsLogged) {
  LanguageManager& manager = AddManager(false);
  runtime.GetSettings().SetString(LanguageManager::LANGUAGE_KEY, "Korean");
  runtime.Step(FRAME);
  // The download itself succeeds, so the manager opens, with a table that has no strings.
  ASSERT_TRUE(StepUntil([&] { return manager.opened; }));
  EXPECT_TRUE(manager.langReader->XML_Strings.empty());
  EXPECT_TRUE(LogSearch::ErrorContaining("Language does not exists: Korean"));
}

TEST_F(Languages, AFailedDownloadInstallsNoReaderKeepsTheNewNameAndIsNotRetriedForTheSameName) {
  LanguageManager& manager = AddManager(false);
  manager.tableServer = server.Url("/missing");
  runtime.Step(FRAME);
  // Waiting for opened would run out the time limit, since a failed download never sets it. The
  // name is empty until the download ends, so a name that is filled in marks the end.
  ASSERT_TRUE(StepUntil([&] { return server.Received().size() == 1 && !manager.CurrentLanguage.empty(); }));
  // One more frame, so that a reader installed late would be noticed.
  runtime.Step(FRAME);
  EXPECT_FALSE(manager.opened);
  EXPECT_FALSE(manager.langReader);
  EXPECT_EQ(manager.CurrentLanguage, "English");

  // This is already the current name, so no request is sent, as the list of received paths shows.
  // A failed packaged load clears the name and can be retried this way; a failed download cannot.
  manager.SelectLanguage("English", false);
  manager.SelectLanguage("Espanol", false);
  // Stored when it is selected, before the outcome of the download is known, and kept after it
  // fails.
  EXPECT_EQ(Stored(), "Espanol");
  ASSERT_TRUE(StepUntil([&] { return manager.CurrentLanguage == "Espanol"; }));
  EXPECT_FALSE(manager.langReader);
  EXPECT_EQ(server.Received(), (std::vector<std::string>{"/missing/Glossaria_Languages/ENG.xml",
                                                         "/missing/Glossaria_Languages/ESP.xml"}));
}

TEST_F(Languages, TheConfiguredHostIsReachedOverHttpsUnlessItNamesItsScheme) {
  LanguageManager& manager = AddManager(true);
  GameConfig config;
  config.languageHost = "lang.example.org";
  manager.UseServer(config);
  EXPECT_EQ(manager.tableServer, "https://lang.example.org");
  config.languageHost = "http://127.0.0.1:8080";
  manager.UseServer(config);
  EXPECT_EQ(manager.tableServer, "http://127.0.0.1:8080");
}

TEST_F(Languages, TextsRefreshWhenTheyBecomeActiveAndWhileANewTableIsFlagged) {
  // Its creation before the manager is what this label tests: it finds none when it becomes active
  // and does not look again.
  engine::TextLabel& beforeManager = AddText("play");
  AddManager(true);
  engine::TextLabel& early = AddText("play");
  engine::TextLabel& missing = AddText("nothing");
  engine::TextLabel& later = AddText("back", false);
  runtime.Step(FRAME);
  EXPECT_EQ(beforeManager.Text(), "authored");  // it looked for the manager before there was one
  EXPECT_EQ(early.Text(), "Play");  // refreshed in the frame the table is flagged
  // A key missing from the table blanks the label and logs an error, instead of leaving the
  // authored text.
  EXPECT_EQ(missing.Text(), "");
  EXPECT_TRUE(LogSearch::ErrorContaining("This string is not present in the XML file where you're reading: nothing"));
  // About 0.05 s, enough for the flag to be cleared. The inactive label has missed the whole
  // refresh.
  runtime.StepFrames(3, FRAME);
  EXPECT_EQ(later.Text(), "authored");

  LanguageManager::Find(runtime)->SelectLanguage("Italian", true);
  runtime.Step(FRAME);
  EXPECT_EQ(early.Text(), "Gioca");
  // Lets the Italian table's flag run out too, so that only becoming active can explain the text
  // checked below.
  runtime.StepFrames(3, FRAME);
  later.Object().SetActive(true);
  EXPECT_EQ(later.Text(), "Indietro");  // at once, with the flag already cleared
}

TEST_F(Languages, TextsWithoutAManagerKeepTheirAuthoredText) {
  engine::TextLabel& label = AddText("play");
  runtime.StepFrames(3, FRAME);
  EXPECT_EQ(label.Text(), "authored");
}

TEST_F(Languages, DropdownOptionsAreTranslatedInOrderAndRebuiltForANewTable) {
  AddManager(true);
  runtime.Step(FRAME);
  engine::SceneObject& object = runtime.CreateObject("Options");
  auto& list = object.AddComponent<engine::Dropdown>();
  // Left in the list to show that translated options replace what was there and are not appended
  // to it.
  list.AddOptions({"stale"});
  auto& option = object.AddComponent<TranslatedDropdownOption>();
  // The reverse of the order in the XML file, so the result shows that the keys set the order of
  // the options.
  option.OptionsKeys = {"back", "play"};
  engine::SceneObject& emptyObject = runtime.CreateObject("Empty");
  auto& emptyList = emptyObject.AddComponent<engine::Dropdown>();
  emptyList.AddOptions({"stale"});
  // With no keys set, the component still empties the list and does not keep the old options.
  emptyObject.AddComponent<TranslatedDropdownOption>();
  runtime.StepFrames(2, FRAME);
  EXPECT_EQ(list.Options(), (std::vector<std::string>{"Back", "Play"}));
  // TranslatedKeys ends up holding the translated strings, not the keys.
  EXPECT_EQ(option.TranslatedKeys, list.Options());
  EXPECT_TRUE(emptyList.Options().empty());

  LanguageManager::Find(runtime)->SelectLanguage("Italian", true);
  runtime.Step(FRAME);
  EXPECT_EQ(list.Options(), (std::vector<std::string>{"Indietro", "Gioca"}));
}

TEST_F(Languages, OnlyTheCurrentLanguagesFlagStaysVisibleAndAClickSelectsInTheManagersMode) {
  LanguageManager& manager = AddManager(true);
  runtime.Step(FRAME);
  const auto addFlag = [&](const std::string& nameItem, const std::string& language) -> engine::Button& {
    engine::SceneObject& object = runtime.CreateObject("Flag" + nameItem);
    auto& button = object.AddComponent<engine::Button>();
    auto& flag = object.AddComponent<FlagSelectLanguage>();
    flag.nameItem = nameItem;
    flag.Language = language;
    return button;
  };
  // The two names are crossed on purpose: nameItem decides whether the flag is visible, and
  // Language is what a click selects. Equal names would hide a mix-up between them.
  engine::Button& english = addFlag("English", "Italian");
  engine::Button& italian = addFlag("Italian", "English");
  runtime.Step(FRAME);
  EXPECT_TRUE(english.Object().ActiveInTree());
  EXPECT_FALSE(italian.Object().ActiveInTree());
  EXPECT_TRUE(english.Click());
  // The manager is in packaged mode and the click uses that mode, so the new language is current
  // without a step in between.
  EXPECT_EQ(manager.CurrentLanguage, "Italian");
  EXPECT_EQ(Stored(), "Italian");
  runtime.Step(FRAME);
  EXPECT_TRUE(english.Object().ActiveInTree());  // the visibility test runs only at start
}

TEST_F(Languages, TheMessagePanelShowsGivenAndTranslatedTextsAndClosesOnEnterOnlyWhileOpen) {
  AddManager(true);
  runtime.Step(FRAME);
  engine::SceneObject& panel = runtime.CreateObject("MessagePanel");
  auto& label = panel.AddComponent<engine::TextLabel>();
  auto& message = panel.AddComponent<Message>();
  message._text = engine::HandleOf(label);
  // Closed first, so that the next checks can tell a call that only sets the text from one that
  // also opens the panel.
  message.CloseButton();
  EXPECT_FALSE(panel.ActiveInTree());

  message.ChangeMessage("as given");
  EXPECT_EQ(label.Text(), "as given");
  EXPECT_FALSE(panel.ActiveInTree());

  message.ChangeMultiLanguageMessage("back");
  EXPECT_TRUE(panel.ActiveInTree());
  EXPECT_EQ(label.Text(), "Back");
  // A frame without a key press must leave the panel open, so the closing below is due to the key.
  runtime.Step(FRAME);
  EXPECT_TRUE(panel.ActiveInTree());
  runtime.GetInput().QueueKey(engine::Key::KEYPAD_ENTER);
  runtime.Step(FRAME);
  EXPECT_FALSE(panel.ActiveInTree());

  // The panel opens again after being closed, and this time the main Enter key closes it instead
  // of the one on the keypad.
  message.ChangeMultiLanguageMessage("play");
  runtime.GetInput().QueueKey(engine::Key::RETURN);
  runtime.Step(FRAME);
  EXPECT_FALSE(panel.ActiveInTree());
}
