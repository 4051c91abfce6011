#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {
class BakedFont;
class Runtime;
}  // namespace engine

namespace testsupport {

// A language the player picks and a device locale, whose culture writes the numbers.
struct Tongue {
  std::string language;
  std::string deviceLocale;
};

void PrintTo(const Tongue& tongue, std::ostream* out);

// How the scenes' labels fit their rects, measured in the real font.
class LabelFit {
 public:
  // Every language the picker offers with every locale the game has texts for, and every culture the
  // numbers are written in (each with the language of its device, English where the picker has none).
  static const std::vector<Tongue>& Tongues();
  // Writes the numbers in the tongue's culture, as on a device of its locale (after the test's boot,
  // which starts in en-US).
  static void UseItsCulture(const Tongue& tongue);
  // A test's name for a tongue: "French_fr_CA".
  static std::string NameOf(const ::testing::TestParamInfo<Tongue>& info);
  // The room a label keeps free on each side of its text inside its rect.
  static float Margin(int fontSize);
  // Every canvas label of the scene with a text fits its rect on the lines the rect has room for (one in
  // most: a label that wraps splits a word or a number where the player reads one), keeps the margin on
  // both sides when it has one line, and has a glyph for every letter. Measured in `font`, baked for the texts shown.
  static void ExpectEveryLabelToFitWithRoom(const engine::Runtime& runtime, const engine::BakedFont& font);
};

}  // namespace testsupport
