#include <gtest/gtest.h>

#include <string>

#include "localization/I18n.h"
#include "localization/LanguageManager.h"
#include "menu/ConfirmController.h"
#include "menu/FortuneWheelManager.h"
#include "menu/MenuManager.h"
#include "menu/RateBox.h"
#include "menu/TutorialCode.h"
#include "menu/UnlockLevel.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextureAtlas.h"
#include "platform/sdk/GameServicesOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "scenes/BuildList.h"
#include "scenes/MenuLanguage.h"
#include "support/LabelFit.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

using testsupport::Tongue;

class MenuSceneLabels : public ::testing::TestWithParam<Tongue> {
 protected:
  MenuSceneLabels() {
    I18n::Unload();  // a table an earlier test loaded stays in that test's language
    I18n::SetDeviceLanguage(GetParam().deviceLocale.c_str());
  }
  ~MenuSceneLabels() override { I18n::Unload(); }
};

}  // namespace

// Every label of the menu and its panels, in the real font and with the widest texts they take in play
// (a huge balance, the widest price under a million, the longest titles and perk names, the wheel's
// whole wait and its biggest prize), fits its rect with room to spare in every language and locale: on
// one line, or in the lines a taller rect has room for (the slides' texts). The language picker, the
// wheel's panel and popup, the leaderboard's overlay and each of the tutorial slides open too.
TEST_P(MenuSceneLabels, FitTheirRectsWithEveryPanelOpen) {
  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  ASSERT_TRUE(font.HasGlyphs());
  testsupport::MatchBoot boot;
  LanguageManager::instance->SelectLanguage(GetParam().language, true);
  testsupport::LabelFit::UseItsCulture(GetParam());
  // Spun at the latest reading there is, which an offline run always reads: the whole wait is left.
  boot.runtime.GetSettings().SetString(FortuneWheelManager::LAST_SPIN_KEY,
                                       std::to_string(engine::DateTime::MAX_TICKS));
  // The slides wait until the picker has been tapped open: their sheet takes every tap.
  boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);
  boot.runtime.LoadScene(BuildList::MENU);
  boot.Frames(1);
  ASSERT_TRUE(font.BakeGlyphsOf(boot.runtime.Texts().Texts()));  // as the renderer does for the menu in the language
  boot.Store().actualMoney = 99'999'999;
  // The picker first: the wheel's panel, once open, takes every tap.
  boot.TapOn(*boot.runtime.FindNamed("MenuCanvas")->FindChild(MenuLanguage::BUTTON));
  boot.Frames(1);
  ASSERT_NE(boot.runtime.FindNamed(MenuLanguage::PICKER), nullptr);
  FortuneWheelManager& wheel = *boot.runtime.FindComponentInScene<FortuneWheelManager>();
  boot.runtime.FindNamed("WheelCanvas")->FindChild("FortuneWheel/WheelPanel")->SetActive(true);
  wheel.popupVincita->SetActive(true);
  wheel.coinsAmount->SetText(std::to_string(wheel.goldValue));
  MenuManager& menu = *boot.runtime.FindComponentInScene<MenuManager>();
  menu.ShowLeaderboard();
  menu.tutorial->SetActive(true);
  TutorialCode& slides = *menu.tutorial->FindComponent<TutorialCode>();
  for (const char* perk : {"Life", "Clessidra", "Multiplier", "Diamond", "Boat"}) {
    SCOPED_TRACE(perk);
    boot.runtime.FindComponentInScene<UnlockLevel>()->ActiveBuyPanel("10", 999'999);
    ConfirmController::link->ActiveConfirmPanel(perk);
    menu.EnablePerkMenu();
    menu.rateBox->Object().SetActive(true);
    boot.Frames(2);
    ASSERT_NE(boot.runtime.FindNamed(engine::GameServicesOverlay::ROOT_NAME), nullptr);
    testsupport::LabelFit::ExpectEveryLabelToFitWithRoom(boot.runtime, font);
    slides.goToNext();  // the next round measures the next step (the last one twice)
  }
}

INSTANTIATE_TEST_SUITE_P(Tongues, MenuSceneLabels, ::testing::ValuesIn(testsupport::LabelFit::Tongues()),
                         testsupport::LabelFit::NameOf);
