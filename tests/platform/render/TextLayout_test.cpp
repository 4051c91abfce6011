/*
 * Lays out a table of texts at given widths and compares the lines with those expected. A row
 * states its width as the measure of another text instead of in pixels, so the same font decides
 * both the limit and the breaks. Lines are pulled one at a time with Next and checked singly, then
 * the whole list and CountLines must agree with the row.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextureAtlas.h"

namespace {

using engine::TextLayout;

constexpr float SCALE = 0.5f;

// UTF-8 bytes after the first in a code point have the form 10xxxxxx. For é, C3 A9, the mask turns
// A9 into 80, a continuation, and C3 into C0, a start.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayoutTest() { engine::Log::SetEcho(false); }

  float Width(std::string_view text) const { return font.Measure(text) * SCALE; }

  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  // Takes the atlas in its initializer, so it must stay declared after it.
  engine::BakedFont font{BRINEWICK_FONT_FILE, atlas};
};

TEST_F(TextLayoutTest, BreaksAtNewlinesSpacesAndBetweenCodePoints) {
  ASSERT_TRUE(font.HasGlyphs());
  struct Case {
    const char* what;
    const char* text;
    const char* widthOf;  // the line is as wide as this text (plus `extra`); null: no width
    float extra;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"fits exactly on one line", "hello world", "hello world", 0, {"hello world"}},
      {"wraps at the last space that fits", "one two three", "one two", 0, {"one two", "three"}},
      {"spaces overflowing at a wrap are dropped", "one   two", "one t", 0, {"one", "two"}},
      {"spaces before a word that overflows are dropped", "one   two", "one   ", 0, {"one", "two"}},
      {"spaces overflowing at the end vanish", "ab   ", "ab", 0, {"ab"}},
      {"spaces of a line that fits stay", "  ab  ", nullptr, 0, {"  ab  "}},
      {"newlines, an empty line among them", "a\n\nb", nullptr, 0, {"a", "", "b"}},
      {"a newline at the end starts an empty line", "a\n", nullptr, 0, {"a", ""}},
      {"a wrap meeting a newline breaks once", "ab   \ncd", "ab", 0, {"ab", "cd"}},
      {"newlines also break wrapped text", "one two\nthree", "one two", 0, {"one two", "three"}},
      {"no text, no lines", "", nullptr, 0, {}},
      {"a word wider than the line breaks between letters", "aa aaaaaaa", "aaa", 0, {"aa", "aaa", "aaa", "a"}},
      {"accented letters stay whole", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", 0,
       {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
      {"Cyrillic stays whole", "привет", "пр", 0, {"пр", "ив", "ет"}},
      {"Latin-1 words wrap at spaces", "Ça va très bien", "Ça va très", 0, {"Ça va très", "bien"}},
      {"narrower than a glyph: one code point a line", "ab c", "", 1, {"a", "b", "c"}},
      {"no width at all still advances", "\xC3\xA9\xE2\x82\xAC", "", 0, {"\xC3\xA9", "\xE2\x82\xAC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string_view text = c.text;
    // Null and "" differ: null lifts the limit, while "" measures no text and leaves just `extra`,
    // which gives the rows with widths 1 and 0.
    const float maxWidth = c.widthOf ? Width(c.widthOf) + c.extra : TextLayout::UNLIMITED;
    TextLayout layout(font, text, SCALE, maxWidth);
    std::vector<std::string> lines;
    for (TextLayout::Line line; layout.Next(line);) {
      lines.emplace_back(line.text);
      EXPECT_FLOAT_EQ(line.width, Width(line.text)) << line.text;
      // Only a line's first code point may stick out.
      std::size_t second = 0;
      // Moves `second` past the first code point. It stays 0 for an empty line, which then skips
      // the width check.
      if (!line.text.empty()) engine::BakedFont::NextCodePoint(line.text, second);
      if (second < line.text.size()) {
        EXPECT_LE(line.width, maxWidth) << line.text;
      }
      // A view into the text, cut between code points.
      const std::size_t begin = static_cast<std::size_t>(line.text.data() - text.data());
      // Asserted, not expected, because the loop below indexes the text with these offsets. A cut
      // at the very end is allowed and is not read.
      ASSERT_LE(begin + line.text.size(), text.size());
      for (const std::size_t cut : {begin, begin + line.text.size()}) {
        EXPECT_FALSE(cut < text.size() && IsContinuationByte(text[cut])) << line.text;
      }
    }
    EXPECT_EQ(lines, c.lines);
    // Counting must follow the same breaking rules as stepping through the lines, including zero
    // for empty text.
    EXPECT_EQ(TextLayout::CountLines(font, text, SCALE, maxWidth), static_cast<int>(c.lines.size()));
  }
}

}  // namespace
