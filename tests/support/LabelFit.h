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

// A language the player picks and a device locale.
struct Tongue {
  const char* language;
  const char* deviceLocale;
};

void PrintTo(const Tongue& tongue, std::ostream* out);

// How the scenes' labels fit their rects, measured in the real font.
class LabelFit {
 public:
  // Every language with every locale the game has texts for.
  static const std::vector<Tongue>& Tongues();
  // A test's name for a tongue: "French_fr".
  static std::string NameOf(const ::testing::TestParamInfo<Tongue>& info);
  // The room a label keeps free on each side of its text inside its rect.
  static float Margin(int fontSize);
  // Every canvas label of the scene with a text fits its rect on the lines the rect has room for (one in
  // most: a label that wraps splits a word or a number where the player reads one), keeps the margin on
  // both sides when it has one line, and has a glyph for every letter. Measured in `font`, baked for the texts shown.
  static void ExpectEveryLabelToFitWithRoom(const engine::Runtime& runtime, const engine::BakedFont& font);
};

}  // namespace testsupport
