#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextureAtlas.h"
#include "platform/text/Culture.h"
#include "support/LogSearch.h"

namespace {

constexpr std::uint32_t SI = 0xC2DC;   // 시
constexpr std::uint32_t JAK = 0xC791;  // 작
constexpr std::uint32_t EURO = 0x20AC;
constexpr std::uint32_t E_ACUTE = 0xE9;

class BakedFontGlyphs : public ::testing::Test {
 protected:
  BakedFontGlyphs() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
  }

  // Whether any texel inside the glyph's rect of the extra pixels is covered.
  bool Inked(const engine::BakedFont& font, std::uint32_t code) const {
    const engine::BakedFont::Glyph& glyph = font.GlyphOf(code);
    const engine::Pixmap& pixels = font.ExtraPixels();
    for (int y = glyph.y0; y < glyph.y1; ++y) {
      for (int x = glyph.x0; x < glyph.x1; ++x) {
        if (pixels.At(x - font.ExtraX(), y - font.ExtraY())[3] > 0) return true;
      }
    }
    return false;
  }

  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
};

}  // namespace

// Each bake holds Latin-1 and exactly the letters past it of the texts it was given, taken from the font
// (the euro) or, where the font has none, the fallback (Hangul); what an earlier bake held is gone.
TEST_F(BakedFontGlyphs, HoldLatinOneAndTheLettersOfTheLastTextsOnly) {
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  ASSERT_TRUE(font.HasGlyphs());
  struct Case {
    const char* texts;
    std::vector<std::uint32_t> held;
    std::vector<std::uint32_t> notHeld;
  };
  const Case cases[] = {
      {"", {'A', E_ACUTE, 0xFF}, {SI, JAK, EURO}},
      {"\xEC\x8B\x9C\xEC\x9E\x91 5\xE2\x82\xAC", {'A', E_ACUTE, SI, JAK, EURO}, {}},  // 시작 5€
      {"Caff\xC3\xA8", {'A', E_ACUTE, 0xE8}, {SI, JAK, EURO}},
      {"\xEC\x8B\x9C", {SI, 'z'}, {JAK, EURO}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts);
    EXPECT_TRUE(font.BakeGlyphsOf(c.texts));
    for (std::uint32_t code : c.held) {
      EXPECT_TRUE(font.Has(code)) << code;
      EXPECT_GT(font.GlyphOf(code).advance, 0) << code;
    }
    for (std::uint32_t code : c.notHeld) {
      EXPECT_FALSE(font.Has(code)) << code;
      EXPECT_EQ(&font.GlyphOf(code), &font.GlyphOf('?')) << code;
    }
    for (std::uint32_t code : c.held) {
      if (code > 0xFF) {
        EXPECT_TRUE(Inked(font, code)) << code;
      }
    }
  }
}

// Whatever the texts, every letter a number can show in any culture is baked from the start: the digit
// groups of French (U+202F), Swiss (U+2019) and Swedish numbers (U+00A0, and U+2212 for the minus).
TEST_F(BakedFontGlyphs, HoldEveryLetterOfTheCulturesNumbersWhateverTheTexts) {
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  ASSERT_TRUE(font.HasGlyphs());
  const std::string& numbers = engine::Culture::NumberCharacters();
  ASSERT_NE(numbers.find("\xE2\x80\xAF"), std::string::npos);
  for (const char* texts : {"", "\xEC\x8B\x9C", "Caff\xC3\xA8"}) {
    SCOPED_TRACE(texts);
    if (*texts != '\0') {
      EXPECT_TRUE(font.BakeGlyphsOf(texts));
    }
    for (std::size_t at = 0; at < numbers.size();) {
      const std::uint32_t code = engine::BakedFont::NextCodePoint(numbers, at);
      EXPECT_TRUE(font.Has(code)) << std::hex << code;
      if (code > 0xFF && code != 0x202F) {  // a space has no ink
        EXPECT_TRUE(Inked(font, code)) << std::hex << code;
      }
    }
  }
}

// A Hangul syllable is baked at the font's em: wider than a Latin capital, narrower than two, about
// as tall, and within the line's ascent and descent.
TEST_F(BakedFontGlyphs, BakeHangulToTheLatinLettersSize) {
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  ASSERT_TRUE(font.BakeGlyphsOf("\xEC\x8B\x9C"));
  const engine::BakedFont::Glyph& si = font.GlyphOf(SI);
  const engine::BakedFont::Glyph& letter = font.GlyphOf('H');
  EXPECT_GT(si.advance, letter.advance);
  EXPECT_LT(si.advance, 2 * letter.advance);
  EXPECT_NEAR(si.yOffset, letter.yOffset, 0.25f * font.BakeHeight());
  EXPECT_LE(-si.yOffset, font.Ascent());
  EXPECT_LE(si.yOffset + static_cast<float>(si.y1 - si.y0) * si.texelSize, -font.Descent());
  // Below the Latin glyphs, clear of them and of the white block.
  EXPECT_GE(si.y0, font.ExtraY());
  EXPECT_LE(si.y1, font.White().y);
  EXPECT_GT(font.ExtraY(), font.GlyphOf('g').y1);
}

// The region keeps what fits and says how many did not; those draw as '?'.
TEST_F(BakedFontGlyphs, KeepWhatFitsWhenTheTextsHoldMoreLettersThanTheRegion) {
  engine::TextureAtlas small = engine::TextureAtlas::FontOnly(1024, 300);  // a row or two below Latin-1
  engine::BakedFont font(BRINEWICK_FONT_FILE, small, BRINEWICK_HANGUL_FONT_FILE);
  std::string syllables;
  for (std::uint32_t code = 0xAC00; code < 0xAC00 + 1500; ++code) {
    syllables += {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (code & 0x3F))};
  }
  EXPECT_FALSE(font.BakeGlyphsOf(syllables));
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("no room left for"));
  int held = 0;
  for (std::uint32_t code = 0xAC00; code < 0xAC00 + 1500; ++code) held += font.Has(code) ? 1 : 0;
  EXPECT_GT(held, 0);
  EXPECT_LT(held, 1500);
  EXPECT_TRUE(font.Has('A'));
}

// Without the fallback file Latin-1 is drawn and the letters only it has fall back to '?'; without the
// font file nothing is drawn. Both are said.
TEST_F(BakedFontGlyphs, AMissingFontFileIsLoggedAndItsLettersAreNotDrawn) {
  struct Case {
    const char* font;
    const char* fallback;
    bool drawsLatin;
  };
  const Case cases[] = {
      {BRINEWICK_FONT_FILE, "/no/such/NanumBarunGothicBold.ttf", true},
      {"/no/such/DejaVuSans-Bold.ttf", BRINEWICK_HANGUL_FONT_FILE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    engine::Log::Clear();
    engine::BakedFont font(c.font, atlas, c.fallback);
    EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("cannot read the font /no/such/"));
    EXPECT_EQ(font.HasGlyphs(), c.drawsLatin);
    EXPECT_EQ(font.Has('A'), c.drawsLatin);
    EXPECT_TRUE(font.BakeGlyphsOf("\xEC\x8B\x9C"));
    EXPECT_FALSE(font.Has(SI));
  }
}

// A letter neither font has draws as '?', and the bake says which, so a text the fonts cannot show is
// found in the log (the web build's cut fonts hold only the letters the game shows).
TEST_F(BakedFontGlyphs, ALetterNeitherFontHasIsLoggedByItsCodePoint) {
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  EXPECT_FALSE(testsupport::LogSearch::ErrorContaining("no glyph"));
  EXPECT_TRUE(font.BakeGlyphsOf("\xEC\x8B\x9C"));  // 시: the fallback has it
  EXPECT_FALSE(testsupport::LogSearch::ErrorContaining("no glyph"));
  font.BakeGlyphsOf("\xEE\x80\x80 \xEC\x8B\x9C");  // a private-use code point, which neither has
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("the fonts have no glyph for U+E000"));
  EXPECT_EQ(&font.GlyphOf(0xE000), &font.GlyphOf('?'));
  EXPECT_TRUE(font.Has(SI));
}
