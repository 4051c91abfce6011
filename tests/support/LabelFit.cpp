/*
 * Builds the language and locale pairs that label tests run under, and checks a scene's text
 * labels against their rects in a baked font. The pairs come from the offered languages and the
 * known cultures, and are built once and then shared. A test makes one pair's culture current,
 * then has the scene measured. The checks are non-fatal expectations, so one run reports every
 * label that fails.
 */
#include "support/LabelFit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "localization/Languages.h"
#include "platform/loop/Runtime.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextLayout.h"
#include "platform/text/Culture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/kit/UiLabels.h"

namespace testsupport {
namespace {

constexpr float MARGIN_PER_FONT_PIXEL = 0.15f;
constexpr float SMALLEST_MARGIN = 4;

bool EveryLetterBaked(const engine::BakedFont& font, std::string_view text) {
  // The loop has no step of its own: NextCodePoint moves `at` past the letter it decodes, which
  // may take several bytes.
  for (std::size_t at = 0; at < text.size();) {
    if (!font.Has(engine::BakedFont::NextCodePoint(text, at))) return false;
  }
  return true;
}

}  // namespace

void PrintTo(const Tongue& tongue, std::ostream* out) { *out << tongue.language << " / " << tongue.deviceLocale; }

const std::vector<Tongue>& LabelFit::Tongues() {
  static const std::vector<Tongue> tongues = [] {
    // A language without device texts of its own, on a device whose texts are English.
    std::vector<Tongue> all;
    std::map<std::string, std::string, std::less<>> languageOf;
    for (const brinewick::Language& language : brinewick::Languages::Offered()) {
      if (!language.hasLocale) all.push_back({std::string(language.name), "en_US.UTF-8"});
      // emplace keeps the first name when two languages share a code.
      languageOf.emplace(language.code, language.name);
    }
    const std::string fallback(brinewick::Languages::Fallback().name);
    for (const engine::Culture& culture : engine::Culture::All()) {
      if (culture.Name().empty()) continue;
      std::string locale = culture.Name();
      std::replace(locale.begin(), locale.end(), '-', '_');
      // Matched on the first two letters of the culture's name, so "fr-CA" looks up "fr"; with no
      // match the pair takes the fallback language.
      const auto language = languageOf.find(culture.Name().substr(0, 2));
      all.push_back({language != languageOf.end() ? language->second : fallback, locale + ".UTF-8"});
    }
    return all;
  }();
  return tongues;
}

void LabelFit::UseItsCulture(const Tongue& tongue) {
  engine::Culture::SetCurrent(engine::Culture::FromLocaleName(tongue.deviceLocale));
}

std::string LabelFit::NameOf(const ::testing::TestParamInfo<Tongue>& info) {
  // Cut at the dot because GoogleTest allows no dots or dashes in parameterized test names:
  // "fr_CA.UTF-8" gives "fr_CA".
  return info.param.language + "_" + info.param.deviceLocale.substr(0, info.param.deviceLocale.find('.'));
}

float LabelFit::Margin(int fontSize) {
  // The floor holds up to size 26 (0.15 * 26 = 3.9); size 40 gets 6.
  return std::max(SMALLEST_MARGIN, MARGIN_PER_FONT_PIXEL * static_cast<float>(fontSize));
}

void LabelFit::ExpectEveryLabelToFitWithRoom(const engine::Runtime& runtime, const engine::BakedFont& font) {
  for (const engine::TextLabel* label : runtime.FindComponentsInScene<engine::TextLabel>()) {
    const auto* rect = label->Object().FindComponent<engine::UiRect>();
    if (!rect || label->Text().empty()) continue;
    const float scale = static_cast<float>(label->FontSize()) / font.BakeHeight();
    const float lineHeight = static_cast<float>(label->FontSize()) * engine::UiLabels::LINE_HEIGHT;
    // Rounded to the nearest line, so a rect 1.6 lines high counts as two; one under half a line
    // still counts as one.
    const int room = std::max(1, static_cast<int>(std::lround(rect->Height() / lineHeight)));
    EXPECT_LE(engine::TextLayout::CountLines(font, label->Text(), scale, rect->Width()), room)
        << label->Object().Name() << ": \"" << label->Text() << "\" in " << rect->Width() << " px";
    EXPECT_TRUE(EveryLetterBaked(font, label->Text())) << label->Object().Name() << ": \"" << label->Text() << "\"";
    // A one-line label keeps the margin on both sides; a text that wraps fills its rect by design, so the
    // rect itself is what stands inside its box with room.
    if (room > 1) continue;
    float widest = 0;
    engine::TextLayout layout(font, label->Text(), scale);
    for (engine::TextLayout::Line line; layout.Next(line);) widest = std::max(widest, line.width);
    // Stricter than the line count above: at size 40, text 190 wide fits a 200 rect on one line,
    // yet fails here as 190 + 2 * 6 = 202.
    EXPECT_LE(widest + 2 * Margin(label->FontSize()), rect->Width())
        << label->Object().Name() << ": \"" << label->Text() << "\" is " << widest << " px wide in " << rect->Width()
        << " px";
  }
}

}  // namespace testsupport
