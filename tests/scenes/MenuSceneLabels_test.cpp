#include <gtest/gtest.h>

#include <string>

#include "menu/ConfirmController.h"
#include "menu/FortuneWheelManager.h"
#include "menu/MenuManager.h"
#include "menu/RateBox.h"
#include "menu/UnlockLevel.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "scenes/BuildList.h"
#include "support/MatchBoot.h"

using namespace brinewick;

// Every label of the menu and its panels, in the real font and with the widest texts they take in play
// (a huge balance, the widest price under a million, the longest titles and perk names, the wheel's
// whole wait and its biggest prize), fits its rect on one line.
TEST(MenuSceneLabels, FitOnOneLineWithEveryPanelOpen) {
  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  const engine::BakedFont font(BRINEWICK_FONT_FILE, atlas);
  ASSERT_TRUE(font.HasGlyphs());
  testsupport::MatchBoot boot;
  // Spun at the latest reading there is, which an offline run always reads: the whole wait is left.
  boot.runtime.GetSettings().SetString(FortuneWheelManager::LAST_SPIN_KEY,
                                       std::to_string(engine::DateTime::MAX_TICKS));
  boot.runtime.LoadScene(BuildList::MENU);
  boot.Frames(1);
  boot.Store().actualMoney = 99'999'999;
  FortuneWheelManager& wheel = *boot.runtime.FindComponentInScene<FortuneWheelManager>();
  boot.runtime.FindNamed("WheelCanvas")->FindChild("FortuneWheel/WheelPanel")->SetActive(true);
  wheel.popupVincita->SetActive(true);
  wheel.coinsAmount->SetText(std::to_string(wheel.goldValue));
  for (const char* perk : {"Life", "Clessidra", "Multiplier", "Diamond", "Boat"}) {
    SCOPED_TRACE(perk);
    boot.runtime.FindComponentInScene<UnlockLevel>()->ActiveBuyPanel("10", 999'999);
    ConfirmController::link->ActiveConfirmPanel(perk);
    boot.runtime.FindComponentInScene<MenuManager>()->EnablePerkMenu();
    boot.runtime.FindComponentInScene<MenuManager>()->rateBox->Object().SetActive(true);
    boot.Frames(1);
    for (const engine::TextLabel* label : boot.runtime.FindComponentsInScene<engine::TextLabel>()) {
      const auto* rect = label->Object().FindComponent<engine::UiRect>();
      if (!rect || label->Text().empty()) continue;
      const float scale = static_cast<float>(label->FontSize()) / font.BakeHeight();
      EXPECT_EQ(engine::TextLayout::CountLines(font, label->Text(), scale, rect->Width()), 1)
          << label->Object().Name() << ": \"" << label->Text() << "\" in " << rect->Width() << " px";
    }
  }
}
