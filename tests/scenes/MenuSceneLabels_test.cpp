#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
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
#include "platform/render/TextLayout.h"
#include "platform/render/TextureAtlas.h"
#include "platform/sdk/GameServicesOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/BuildList.h"
#include "scenes/MenuLanguage.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// A language the player picks and a device locale.
struct Tongue {
  const char* language;
  const char* deviceLocale;
};

void PrintTo(const Tongue& tongue, std::ostream* out) { *out << tongue.language << " / " << tongue.deviceLocale; }

bool EveryLetterBaked(const engine::BakedFont& font, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!font.Has(engine::BakedFont::NextCodePoint(text, at))) return false;
  }
  return true;
}

class MenuSceneLabels : public ::testing::TestWithParam<Tongue> {
 protected:
  MenuSceneLabels() { I18n::SetDeviceLanguage(GetParam().deviceLocale); }
  ~MenuSceneLabels() override { I18n::Unload(); }
};

}  // namespace

// Every label of the menu and its panels, in the real font and with the widest texts they take in play
// (a huge balance, the widest price under a million, the longest titles and perk names, the wheel's
// whole wait and its biggest prize), fits its rect in every language and locale: on one line, or in the
// lines a taller rect has room for (the slides' texts). The language picker, the wheel's panel and popup,
// the leaderboard's overlay and each of the tutorial slides open too.
TEST_P(MenuSceneLabels, FitTheirRectsWithEveryPanelOpen) {
  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  ASSERT_TRUE(font.HasGlyphs());
  testsupport::MatchBoot boot;
  LanguageManager::instance->SelectLanguage(GetParam().language, true);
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
    for (const engine::TextLabel* label : boot.runtime.FindComponentsInScene<engine::TextLabel>()) {
      const auto* rect = label->Object().FindComponent<engine::UiRect>();
      if (!rect || label->Text().empty()) continue;
      const float scale = static_cast<float>(label->FontSize()) / font.BakeHeight();
      const float lineHeight = static_cast<float>(label->FontSize()) * engine::UiLabels::LINE_HEIGHT;
      const int room = std::max(1, static_cast<int>(std::lround(rect->Height() / lineHeight)));
      EXPECT_LE(engine::TextLayout::CountLines(font, label->Text(), scale, rect->Width()), room)
          << label->Object().Name() << ": \"" << label->Text() << "\" in " << rect->Width() << " px";
      EXPECT_TRUE(EveryLetterBaked(font, label->Text())) << label->Object().Name() << ": \"" << label->Text() << "\"";
    }
    slides.goToNext();  // the next round measures the next step (the last one twice)
  }
}

INSTANTIATE_TEST_SUITE_P(Tongues, MenuSceneLabels,
                         ::testing::Values(Tongue{"English", "en_US.UTF-8"}, Tongue{"Espanol", "es_ES.UTF-8"},
                                           Tongue{"Italian", "it_IT.UTF-8"}, Tongue{"French", "fr_FR.UTF-8"},
                                           Tongue{"English", "pt_BR.UTF-8"}, Tongue{"Korean", "en_US.UTF-8"}),
                         [](const ::testing::TestParamInfo<Tongue>& info) {
                           return std::string(info.param.language) + "_" + std::string(info.param.deviceLocale, 2);
                         });
