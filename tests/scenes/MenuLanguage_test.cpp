// The menu's language picker on the real menu scene: a flag switches every caption at once and the
// choice outlives the run.
#include <gtest/gtest.h>

#include <string>

#include "localization/I18n.h"
#include "localization/LanguageManager.h"
#include "menu/ConfirmController.h"
#include "menu/MenuManager.h"
#include "menu/PerkHandler.h"
#include "menu/RateBox.h"
#include "menu/UnlockLevel.h"
#include "platform/sdk/GameServicesOverlay.h"
#include "platform/ui/TextLabel.h"
#include "scenes/BuildList.h"
#include "scenes/MenuLanguage.h"
#include "support/MatchBoot.h"
#include "support/ProgressBoot.h"
#include "support/ScratchFolder.h"

using namespace brinewick;

namespace {

// One caption from each place the picker reaches: the menu itself, the shop, the rate prompt, the
// buy panel, the perk confirmation and the picker. Captions() and the two constants below fill it
// by position, and since every field is a string, a changed order would still compile and compare
// the wrong texts.
struct Shown {
  std::string mystery, shopTitle, rateNow, buyTitle, perkTitle, pickerTitle;
};

class MenuLanguageTest : public ::testing::Test {
 protected:
  MenuLanguageTest() {
    boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);  // the map, not the first visit's slides
    boot.runtime.LoadScene(BuildList::MENU);
    boot.Frames(1);
  }

  engine::SceneObject& Canvas() const { return *boot.runtime.FindNamed("MenuCanvas"); }
  engine::SceneObject& Shop() const { return *boot.runtime.FindNamed("PerkCanvas"); }
  // Null while the picker is closed. Looked up afresh on each call, because the picker goes away
  // on a choice and a pointer kept from an earlier opening would dangle.
  engine::SceneObject* Picker() const { return Canvas().FindChild(MenuLanguage::PICKER); }
  // A missing object gives a marker such as "<no Mystery/Label>", so the comparison fails with the
  // path in its message instead of crashing on null. An object that is found must carry a
  // TextLabel.
  static std::string TextOf(const engine::SceneObject& root, const char* path) {
    const engine::SceneObject* object = root.FindChild(path);
    return object ? object->FindComponent<engine::TextLabel>()->Text() : "<no " + std::string(path) + ">";
  }

  // Picks a language as a player does, by the button and then the flag, so the picker must be
  // closed on entry. `language` is the name in the table, as in "Flag_Italian", not the language's
  // own name. The ASSERT leaves only this helper: the calling test goes on.
  void Pick(const std::string& language) {
    boot.TapOn(*Canvas().FindChild(MenuLanguage::BUTTON));
    boot.Frames(1);
    ASSERT_NE(Picker(), nullptr);
    boot.TapOn(*Picker()->FindChild("Board/Flag_" + language));
    boot.Frames(1);
  }

  // The captions with the picker, the buy panel, the perk confirmation, the shop and the rate prompt open.
  Shown Captions() {
    // The picker is the one panel opened by a tap here, so it comes before the others, which could
    // cover its button.
    boot.TapOn(*Canvas().FindChild(MenuLanguage::BUTTON));
    boot.Frames(1);
    // The level and the perk decide two expected titles: "3" gives "Unlock level 3?" and "Boat"
    // gives "Golden boat". The price is not among the captions read.
    boot.runtime.FindComponentInScene<UnlockLevel>()->ActiveBuyPanel("3", 1500);
    ConfirmController::link->ActiveConfirmPanel("Boat");
    MenuManager& menu = *boot.runtime.FindComponentInScene<MenuManager>();
    menu.EnablePerkMenu();
    menu.rateBox->Object().SetActive(true);
    boot.Frames(1);
    // The texts are copied out while everything is still open; the picker's title could not be
    // read once the picker is destroyed below.
    Shown shown{TextOf(Canvas(), "Mystery/Label"),
                TextOf(Shop(), "Shop/Board/Title"),
                TextOf(Canvas(), "RateBox/Board/RateNow/RateNow_Txt"),
                TextOf(Canvas(), "BuyPanel/Board/Title"),
                TextOf(Shop(), "ConfirmPanel/Board/Title"),
                TextOf(Canvas(), "LanguagePicker/Board/Title")};
    // Everything is put away again, so that a following Pick() finds the language button free and
    // a second call starts from the same state.
    menu.DisablePerkMenu();
    menu.rateBox->Object().SetActive(false);
    Canvas().FindChild("BuyPanel")->SetActive(false);
    Shop().FindChild("ConfirmPanel")->SetActive(false);
    // Destroyed directly, since closing it by a flag would also select a language.
    if (Picker()) boot.runtime.Destroy(*Picker());
    boot.Frames(1);
    return shown;
  }

  testsupport::MatchBoot boot;
};

// EXPECT rather than ASSERT, so one wrong caption does not hide the others.
void ExpectShown(const Shown& shown, const Shown& expected) {
  EXPECT_EQ(shown.mystery, expected.mystery);
  EXPECT_EQ(shown.shopTitle, expected.shopTitle);
  EXPECT_EQ(shown.rateNow, expected.rateNow);
  EXPECT_EQ(shown.buyTitle, expected.buyTitle);
  EXPECT_EQ(shown.perkTitle, expected.perkTitle);
  EXPECT_EQ(shown.pickerTitle, expected.pickerTitle);
}

// The buy and perk titles depend on the arguments Captions() passes, so the two have to change
// together.
const Shown ENGLISH{"Mystery", "Perks", "Rate now", "Unlock level 3?", "Golden boat", "Language"};
const Shown ITALIAN{"Mistero", "Potenziamenti", "Vota ora", "Sbloccare il livello 3?", "Barca d'oro", "Lingua"};

}  // namespace

// The scene is loaded once, in the fixture, so the new captions must come from labels already
// standing. Going back to English shows that the switch works both ways.
TEST_F(MenuLanguageTest, AFlagSwitchesTheMenuToItsLanguageAtOnceAndBack) {
  ExpectShown(Captions(), ENGLISH);

  Pick("Italian");
  EXPECT_EQ(Picker(), nullptr) << "a flag closes the picker";
  EXPECT_EQ(LanguageManager::instance->CurrentLanguage, "Italian");
  EXPECT_EQ(boot.runtime.GetSettings().GetString(LanguageManager::LANGUAGE_KEY), "Italian");
  ExpectShown(Captions(), ITALIAN);

  Pick("English");
  EXPECT_EQ(boot.runtime.GetSettings().GetString(LanguageManager::LANGUAGE_KEY), "English");
  ExpectShown(Captions(), ENGLISH);
}

// The texts the menu composes in code, a maxed perk's badge and price and the wheel's ready sign, follow
// a language picked while they are shown.
TEST_F(MenuLanguageTest, TextsComposedInCodeFollowAPickedLanguage) {
  PerkHandler& life = *Shop().FindChild("Shop/Board/Perk1")->FindComponent<PerkHandler>();
  Perk& perk = boot.Store().GetMenuPowerup(life.type);
  perk.actualLevel = perk.maxLevel;
  // The level was written straight into the store, so the entry is redrawn by hand once. After
  // that only Pick() can change its texts.
  life.InitializePerkValues();
  struct Case {
    const char* language;
    const char* levelMax;
    const char* price;
    const char* ready;
  };
  // Korean stands first because Italian and English share "LV MAX" and "MAX": Italian then has to
  // replace the Hangul, where straight after English those two texts would match without any
  // change.
  const Case cases[] = {
      {"Korean", "LV \xEC\xB5\x9C\xEB\x8C\x80", "\xEC\xB5\x9C\xEB\x8C\x80",  // LV 최대, 최대
       "\xEC\xA4\x80\xEB\xB9\x84 \xEC\x99\x84\xEB\xA3\x8C!"},                 // 준비 완료!
      {"Italian", "LV MAX", "MAX", "Pronta!"},
      {"English", "LV MAX", "MAX", "Ready!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Pick(c.language);
    boot.Frames(1);
    EXPECT_EQ(TextOf(Shop(), "Shop/Board/Perk1/Level_Txt"), c.levelMax);
    EXPECT_EQ(TextOf(Shop(), "Shop/Board/Perk1/Price_Txt"), c.price);
    EXPECT_EQ(TextOf(*boot.runtime.FindNamed("WheelCanvas"), "FortuneWheel/WheelPanel/Timer/WheelTimer"), c.ready);
  }
}

TEST_F(MenuLanguageTest, ThePickerShowsEveryFlagWhicheverLanguageIsCurrent) {
  for (const char* current : {"English", "Korean"}) {
    SCOPED_TRACE(current);
    LanguageManager::instance->SelectLanguage(current, true);
    boot.TapOn(*Canvas().FindChild(MenuLanguage::BUTTON));
    boot.Frames(2);
    ASSERT_NE(Picker(), nullptr);
    // With no languages offered, the loop below would pass without checking a single flag.
    ASSERT_FALSE(Languages::Offered().empty());
    for (const Language& offered : Languages::Offered()) {
      const std::string language(offered.name);
      const engine::SceneObject* flag = Picker()->FindChild("Board/Flag_" + language);
      ASSERT_NE(flag, nullptr) << language;
      EXPECT_TRUE(flag->ActiveInTree()) << language;
    }
    EXPECT_EQ(Picker()->FindChild("Board/Flag_Portuguese"), nullptr) << "a language without a table is not offered";
    // Closed by its own button, which leaves the language alone, so the next round opens a new
    // picker.
    boot.TapOn(*Picker()->FindChild("Board/Close"));
    boot.Frames(1);
    EXPECT_EQ(Picker(), nullptr);
  }
}

TEST(MenuLanguage, TheChosenLanguageIsTheNextRunsLanguage) {
  // Both runs share this folder, the only thing handed from one to the other. Declared first, it
  // outlives them both.
  testsupport::ScratchFolder folder;
  {
    testsupport::ProgressBoot first(folder.Path());
    first.Start();
    // The block ends the first run before the second is built. The second never selects a
    // language, so its French caption can only come from what was stored.
    LanguageManager::instance->SelectLanguage("French", true);
  }
  testsupport::ProgressBoot second(folder.Path());
  second.Start();
  second.runtime.LoadScene(BuildList::MENU);
  second.Frames(1);
  EXPECT_EQ(second.runtime.FindNamed("MenuCanvas")->FindChild("Mystery/Label")->FindComponent<engine::TextLabel>()->Text(), "Mystère");
}

// The achievements and leaderboard views are titled in the device's language.
TEST(MenuLanguage, TheServicesViewsAreTitledInTheDeviceLanguage) {
  struct Case {
    const char* deviceLocale;
    const char* achievements;
    const char* leaderboard;
  };
  const Case cases[] = {{"it_IT.UTF-8", "Obiettivi", "Classifica"}, {"en_GB.UTF-8", "Achievements", "Leaderboard"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deviceLocale);
    I18n::Unload();  // a table an earlier test loaded stays in that test's language
    // Set before the boot is constructed, so the whole run starts in this locale.
    I18n::SetDeviceLanguage(c.deviceLocale);
    testsupport::MatchBoot boot;
    boot.runtime.LoadScene(BuildList::MENU);
    boot.Frames(1);
    MenuManager& menu = *boot.runtime.FindComponentInScene<MenuManager>();
    // Finds the view again on each call, as it does not exist until one is opened. A missing view
    // or label gives "<no view>", which fails the comparison readably.
    const auto title = [&] {
      const engine::SceneObject* view = boot.runtime.FindNamed(engine::GameServicesOverlay::ROOT_NAME);
      const engine::SceneObject* label = view ? view->FindChild("Panel/Title") : nullptr;
      return label ? label->FindComponent<engine::TextLabel>()->Text() : std::string("<no view>");
    };
    menu.ShowLeaderboard();
    boot.Frames(1);
    EXPECT_EQ(title(), c.leaderboard);
    // The leaderboard is not closed first, and both titles are read from the same path, so a view
    // that never changed would still say "Classifica" where "Obiettivi" is expected.
    menu.ShowAchievements();  // opened once the services answer
    boot.Frames(60);
    EXPECT_EQ(title(), c.achievements);
    // Keeps the last round's table from reaching a later test. The round's checks are all EXPECTs,
    // so a mismatch does not skip this.
    I18n::Unload();
  }
}
