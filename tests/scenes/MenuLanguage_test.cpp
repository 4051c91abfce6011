// The menu's language picker on the real menu scene: a flag switches every caption at once and the
// choice outlives the run.
#include <gtest/gtest.h>

#include <string>

#include "localization/LanguageManager.h"
#include "menu/ConfirmController.h"
#include "menu/MenuManager.h"
#include "menu/RateBox.h"
#include "menu/UnlockLevel.h"
#include "platform/ui/TextLabel.h"
#include "scenes/BuildList.h"
#include "scenes/MenuLanguage.h"
#include "support/MatchBoot.h"
#include "support/ProgressBoot.h"
#include "support/ScratchFolder.h"

using namespace brinewick;

namespace {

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
  engine::SceneObject* Picker() const { return Canvas().FindChild(MenuLanguage::PICKER); }
  static std::string TextOf(const engine::SceneObject& root, const char* path) {
    const engine::SceneObject* object = root.FindChild(path);
    return object ? object->FindComponent<engine::TextLabel>()->Text() : "<no " + std::string(path) + ">";
  }

  void Pick(const std::string& language) {
    boot.TapOn(*Canvas().FindChild(MenuLanguage::BUTTON));
    boot.Frames(1);
    ASSERT_NE(Picker(), nullptr);
    boot.TapOn(*Picker()->FindChild("Board/Flag_" + language));
    boot.Frames(1);
  }

  // The captions with the picker, the buy panel, the perk confirmation, the shop and the rate prompt open.
  Shown Captions() {
    boot.TapOn(*Canvas().FindChild(MenuLanguage::BUTTON));
    boot.Frames(1);
    boot.runtime.FindComponentInScene<UnlockLevel>()->ActiveBuyPanel("3", 1500);
    ConfirmController::link->ActiveConfirmPanel("Boat");
    MenuManager& menu = *boot.runtime.FindComponentInScene<MenuManager>();
    menu.EnablePerkMenu();
    menu.rateBox->Object().SetActive(true);
    boot.Frames(1);
    Shown shown{TextOf(Canvas(), "Mystery/Label"),
                TextOf(Shop(), "Shop/Board/Title"),
                TextOf(Canvas(), "RateBox/Board/RateNow/RateNow_Txt"),
                TextOf(Canvas(), "BuyPanel/Board/Title"),
                TextOf(Shop(), "ConfirmPanel/Board/Title"),
                TextOf(Canvas(), "LanguagePicker/Board/Title")};
    menu.DisablePerkMenu();
    menu.rateBox->Object().SetActive(false);
    Canvas().FindChild("BuyPanel")->SetActive(false);
    Shop().FindChild("ConfirmPanel")->SetActive(false);
    if (Picker()) boot.runtime.Destroy(*Picker());
    boot.Frames(1);
    return shown;
  }

  testsupport::MatchBoot boot;
};

void ExpectShown(const Shown& shown, const Shown& expected) {
  EXPECT_EQ(shown.mystery, expected.mystery);
  EXPECT_EQ(shown.shopTitle, expected.shopTitle);
  EXPECT_EQ(shown.rateNow, expected.rateNow);
  EXPECT_EQ(shown.buyTitle, expected.buyTitle);
  EXPECT_EQ(shown.perkTitle, expected.perkTitle);
  EXPECT_EQ(shown.pickerTitle, expected.pickerTitle);
}

const Shown ENGLISH{"Mystery", "Perks", "Rate now", "Unlock level 3?", "Golden boat", "Language"};
const Shown ITALIAN{"Mistero", "Potenziamenti", "Vota ora", "Sbloccare il livello 3?", "Barca d'oro", "Lingua"};

}  // namespace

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

TEST_F(MenuLanguageTest, ThePickerShowsEveryFlagWhicheverLanguageIsCurrent) {
  for (const char* current : {"English", "Korean"}) {
    SCOPED_TRACE(current);
    LanguageManager::instance->SelectLanguage(current, true);
    boot.TapOn(*Canvas().FindChild(MenuLanguage::BUTTON));
    boot.Frames(2);
    ASSERT_NE(Picker(), nullptr);
    for (const char* language : {"English", "Espanol", "Italian", "French", "Korean"}) {
      const engine::SceneObject* flag = Picker()->FindChild(std::string("Board/Flag_") + language);
      ASSERT_NE(flag, nullptr) << language;
      EXPECT_TRUE(flag->ActiveInTree()) << language;
    }
    boot.TapOn(*Picker()->FindChild("Board/Close"));
    boot.Frames(1);
    EXPECT_EQ(Picker(), nullptr);
  }
}

TEST(MenuLanguage, TheChosenLanguageIsTheNextRunsLanguage) {
  testsupport::ScratchFolder folder;
  {
    testsupport::ProgressBoot first(folder.Path());
    first.Start();
    LanguageManager::instance->SelectLanguage("French", true);
  }
  testsupport::ProgressBoot second(folder.Path());
  second.Start();
  second.runtime.LoadScene(BuildList::MENU);
  second.Frames(1);
  EXPECT_EQ(second.runtime.FindNamed("MenuCanvas")->FindChild("Mystery/Label")->FindComponent<engine::TextLabel>()->Text(), "Mystère");
}
