#include <gtest/gtest.h>

#include <string>

#include "localization/I18n.h"
#include "localization/LanguageManager.h"
#include "match/UImanager.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextureAtlas.h"
#include "platform/scene/SceneObject.h"
#include "support/LabelFit.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using testsupport::Tongue;

namespace {

class MatchSceneLabels : public ::testing::TestWithParam<Tongue> {
 protected:
  MatchSceneLabels() {
    I18n::Unload();  // a table an earlier test loaded stays in that test's language
    I18n::SetDeviceLanguage(GetParam().deviceLocale.c_str());
  }
  ~MatchSceneLabels() override { I18n::Unload(); }
};

// Shows every panel, badge and countdown a match can show, all at once, so each is measured with its text.
void ShowEveryPanel(const UImanager& hud) {
  for (engine::SceneObject* shown : {hud.victoryPanel, hud.gameoverPanel, hud.adsPanel, hud.returnLifeButton,
                                     hud.victoryShare, hud.gameoverShare, hud.newBestBadge,
                                     hud.Object().FindChild("CountDown")}) {
    if (shown) shown->SetActive(true);
  }
}

}  // namespace

// Every canvas label of a match scene, in its real font and with the widest run-time texts the counters
// take in play, fits its rect on one line with room to spare, in every language and locale (Korean's
// Hangul baked from the fallback font, as the renderer bakes it).
TEST_P(MatchSceneLabels, FitOnOneLineWithRoomInEveryMatchWithTheirWidestRunTimeTexts) {
  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  ASSERT_TRUE(font.HasGlyphs());
  for (int level = 0; level <= 10; ++level) {
    SCOPED_TRACE(level == 0 ? std::string("Mystery") : "level " + std::to_string(level));
    testsupport::MatchBoot boot;
    LanguageManager::instance->SelectLanguage(GetParam().language, true);
    testsupport::LabelFit::UseItsCulture(GetParam());
    ASSERT_TRUE(font.BakeGlyphsOf(boot.runtime.Texts().Texts()));  // as the renderer does for the language
    if (level == 0) {
      boot.LoadMystery(false);
    } else {
      boot.LoadMatch(level, false);
    }
    // The widest values the counters take in play: a big balance, a long record, the revive count.
    boot.Store().actualMoney = 99'999'999;
    UImanager::link->RefreshMoney();
    UImanager::link->RefreshPirateRemainingText(9999);
    ShowEveryPanel(*UImanager::link);
    testsupport::LabelFit::ExpectEveryLabelToFitWithRoom(boot.runtime, font);
  }
}

INSTANTIATE_TEST_SUITE_P(Tongues, MatchSceneLabels, ::testing::ValuesIn(testsupport::LabelFit::Tongues()),
                         testsupport::LabelFit::NameOf);
