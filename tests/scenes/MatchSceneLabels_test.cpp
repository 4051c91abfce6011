#include <gtest/gtest.h>

#include <string>

#include "localization/LanguageManager.h"
#include "match/UImanager.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureAtlas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// Every canvas label of a match scene, in its real font, fits its rect on one line: a label that wraps
// splits a word or a number where the player reads one.
void ExpectEveryLabelOnOneLine(const engine::Runtime& runtime, const engine::BakedFont& font) {
  for (const engine::TextLabel* label : runtime.FindComponentsInScene<engine::TextLabel>()) {
    const auto* rect = label->Object().FindComponent<engine::UiRect>();
    if (!rect || label->Text().empty()) continue;
    const float scale = static_cast<float>(label->FontSize()) / font.BakeHeight();
    EXPECT_EQ(engine::TextLayout::CountLines(font, label->Text(), scale, rect->Width()), 1)
        << label->Object().Name() << ": \"" << label->Text() << "\" in " << rect->Width() << " px";
  }
}

}  // namespace

TEST(MatchSceneLabels, FitOnOneLineInEveryMatchWithTheirWidestRunTimeTexts) {
  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  const engine::BakedFont font(BRINEWICK_FONT_FILE, atlas);
  ASSERT_TRUE(font.HasGlyphs());
  for (int level = 0; level <= 10; ++level) {
    SCOPED_TRACE(level == 0 ? std::string("Mystery") : "level " + std::to_string(level));
    testsupport::MatchBoot boot;
    if (level == 0) {
      boot.LoadMystery(false);
    } else {
      boot.LoadMatch(level, false);
    }
    // The widest values the counters take in play: a big balance, a long record, the revive count.
    boot.Store().actualMoney = 99'999'999;
    UImanager::link->RefreshMoney();
    UImanager::link->RefreshPirateRemainingText(9999);
    ExpectEveryLabelOnOneLine(boot.runtime, font);
  }
}

// The same in Korean, its Hangul baked from the fallback font as the renderer bakes it.
TEST(MatchSceneLabels, FitOnOneLineInKorean) {
  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  for (const bool mystery : {true, false}) {
    SCOPED_TRACE(mystery ? "Mystery" : "level 10");
    testsupport::MatchBoot boot;
    LanguageManager::instance->SelectLanguage("Korean", true);
    ASSERT_TRUE(font.BakeGlyphsOf(boot.runtime.Texts().Texts()));
    if (mystery) {
      boot.LoadMystery(false);
    } else {
      boot.LoadMatch(10, false);
    }
    boot.Store().actualMoney = 99'999'999;
    UImanager::link->RefreshMoney();
    UImanager::link->RefreshPirateRemainingText(9999);
    ExpectEveryLabelOnOneLine(boot.runtime, font);
  }
}
