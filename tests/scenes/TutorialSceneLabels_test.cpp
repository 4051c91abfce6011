#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LanguageManager.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureAtlas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "support/MatchBoot.h"
#include "tutorial/MatrixManagerTutorial.h"

using namespace brinewick;

namespace {

// Lines of `label` in its rect, in the real font.
int Lines(const engine::BakedFont& font, const engine::TextLabel& label) {
  const float scale = static_cast<float>(label.FontSize()) / font.BakeHeight();
  return engine::TextLayout::CountLines(font, label.Text(), scale, label.Object().FindComponent<engine::UiRect>()->Width());
}

}  // namespace

// In every language the font covers (Korean waits for Hangul), a balloon's text stays inside its
// balloon: two lines above a control's button, three without one; the controls' captions take one line.
TEST(TutorialSceneLabels, BalloonTextsAndControlsFitTheirBalloonsInEveryLanguage) {
  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  const engine::BakedFont font(BRINEWICK_FONT_FILE, atlas);
  ASSERT_TRUE(font.HasGlyphs());
  for (const char* language : {"English", "Espanol", "Italian", "French"}) {
    SCOPED_TRACE(language);
    testsupport::MatchBoot boot;
    LanguageManager::instance->SelectLanguage(language, true);
    boot.LoadTutorial();
    const MatrixManagerTutorial& script = *boot.runtime.FindComponentInScene<MatrixManagerTutorial>();
    for (const engine::SceneObject* panel : {script.pannello, script.pannello2, script.pannello3, script.pannello4,
                                             script.pannello5, script.pannello6}) {
      const engine::SceneObject* control = panel->FindChild("baloon/Control");
      const engine::TextLabel& text = *panel->FindChild("baloon/Text")->FindComponent<engine::TextLabel>();
      EXPECT_LE(Lines(font, text), control ? 2 : 3) << panel->Name() << ": \"" << text.Text() << "\"";
      if (!control) continue;
      std::vector<engine::TextLabel*> captions;
      control->FindComponentsInTree(captions, true);
      ASSERT_FALSE(captions.empty());
      for (const engine::TextLabel* caption : captions) {
        EXPECT_EQ(Lines(font, *caption), 1) << panel->Name() << ": \"" << caption->Text() << "\"";
      }
    }
  }
}
