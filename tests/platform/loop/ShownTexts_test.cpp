/*
 * Takes one ShownTexts through a table of steps, each starting from what the last one left, so the
 * order of the rows matters. Lasting texts come ahead of the current one, in the order they were
 * added.
 */
#include "platform/loop/ShownTexts.h"

#include <gtest/gtest.h>

// A new language replaces the current texts; lasting texts stay across languages and are added once.
TEST(ShownTexts, ANewLanguageReplacesTheCurrentTextsAndLastingOnesStay) {
  struct Step {
    bool lasting;
    const char* text;
    const char* shown;
    bool changes;
  };
  const Step steps[] = {
      {false, "Gioca", "Gioca", true},
      {true, "Italiano", "ItalianoGioca", true},
      {false, "Play", "ItalianoPlay", true},
      {true, "Italiano", "ItalianoPlay", false},
      {true, "Korean", "ItalianoKoreanPlay", true},
  };
  engine::ShownTexts texts;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    const unsigned before = texts.Version();
    if (step.lasting) {
      texts.AddLasting(step.text);
    } else {
      texts.Set(step.text);
    }
    EXPECT_EQ(texts.Texts(), step.shown);
    // Adding "Italiano" again changes nothing, so the version must stay the same too.
    EXPECT_EQ(texts.Version() != before, step.changes);
  }
}
