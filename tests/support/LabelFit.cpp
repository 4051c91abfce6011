/*
 * Measures the scene's labels with a baked font and reports those whose text needs more lines than
 * the rect has room for, lacks a glyph or comes too close to the sides. It also supplies the
 * languages and test names for running such checks once per tongue.
 */
#include "support/LabelFit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/loop/Runtime.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/kit/UiLabels.h"

namespace testsupport {
namespace {

// The margin grows with the font: 40 px text keeps 6 px a side, while 20 px text would get 3 and
// is raised to the minimum of 4.
constexpr float MARGIN_PER_FONT_PIXEL = 0.15f;
constexpr float SMALLEST_MARGIN = 4;

// NextCodePoint moves `at` past the letter it returns, so the loop has no step of its own. An
// empty text passes.
bool EveryLetterBaked(const engine::BakedFont& font, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!font.Has(engine::BakedFont::NextCodePoint(text, at))) return false;
  }
  return true;
}

}  // namespace

void PrintTo(const Tongue& tongue, std::ostream* out) { *out << tongue.language << " / " << tongue.deviceLocale; }

const std::vector<Tongue>& LabelFit::Tongues() {
  static const std::vector<Tongue> tongues = {{"English", "en_US.UTF-8"}, {"Espanol", "es_ES.UTF-8"},
                                              {"Italian", "it_IT.UTF-8"}, {"French", "fr_FR.UTF-8"},
                                              {"English", "pt_BR.UTF-8"}, {"Korean", "en_US.UTF-8"}};
  return tongues;
}

// Takes the locale's first two letters, as test names may not hold its dot and hyphen. They also
// keep the two English entries apart, as English_en and English_pt.
std::string LabelFit::NameOf(const ::testing::TestParamInfo<Tongue>& info) {
  return std::string(info.param.language) + "_" + std::string(info.param.deviceLocale, 2);
}

float LabelFit::Margin(int fontSize) {
  return std::max(SMALLEST_MARGIN, MARGIN_PER_FONT_PIXEL * static_cast<float>(fontSize));
}

void LabelFit::ExpectEveryLabelToFitWithRoom(const engine::Runtime& runtime, const engine::BakedFont& font) {
  for (const engine::TextLabel* label : runtime.FindComponentsInScene<engine::TextLabel>()) {
    const auto* rect = label->Object().FindComponent<engine::UiRect>();
    if (!rect || label->Text().empty()) continue;
    const float scale = static_cast<float>(label->FontSize()) / font.BakeHeight();
    const float lineHeight = static_cast<float>(label->FontSize()) * engine::UiLabels::LINE_HEIGHT;
    // Rounds to the nearest whole line: a 90 px rect with 40 px lines has room for 2. A rect under
    // half a line high still counts as one.
    const int room = std::max(1, static_cast<int>(std::lround(rect->Height() / lineHeight)));
    EXPECT_LE(engine::TextLayout::CountLines(font, label->Text(), scale, rect->Width()), room)
        << label->Object().Name() << ": \"" << label->Text() << "\" in " << rect->Width() << " px";
    EXPECT_TRUE(EveryLetterBaked(font, label->Text())) << label->Object().Name() << ": \"" << label->Text() << "\"";
    // A one-line label keeps the margin on both sides; a text that wraps fills its rect by design, so the
    // rect itself is what stands inside its box with room.
    if (room > 1) continue;
    float widest = 0;
    engine::TextLayout layout(font, label->Text(), scale);
    // The widest line decides: at 40 px, a text 180 px wide needs a rect of 180 + 2 * 6 = 192.
    for (engine::TextLayout::Line line; layout.Next(line);) widest = std::max(widest, line.width);
    EXPECT_LE(widest + 2 * Margin(label->FontSize()), rect->Width())
        << label->Object().Name() << ": \"" << label->Text() << "\" is " << widest << " px wide in " << rect->Width()
        << " px";
  }
}

}  // namespace testsupport
