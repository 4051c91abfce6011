#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/render/Pixmap.h"
#include "platform/files/MappedFile.h"
#include "platform/render/TextureAtlas.h"

struct stbtt_fontinfo;

namespace engine {

// A TrueType font rasterized with stb_truetype into the atlas's font region: ASCII and Latin-1 (code
// points 32 to 255) once, white with the coverage as alpha, and a small white block for plain colours.
// Below them, the glyphs past Latin-1 that the shown texts and the cultures' numbers hold (Hangul, the
// narrow no-break space of French digit groups) are baked on demand,
// from the font when it has them and otherwise from a fallback font, and re-baked when the texts change.
class BakedFont {
 public:
  // One glyph, in page pixels, with its offsets from the pen at the bake size (y down, as baked).
  struct Glyph {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    float xOffset = 0;
    float yOffset = 0;
    float advance = 0;
    float texelSize = 1;  // bake pixels a page pixel covers: more than 1 for a glyph baked smaller
  };

  static constexpr int FIRST = 32;
  static constexpr int COUNT = 224;
  static constexpr int WHITE_SIZE = 4;

  // Bakes Latin-1 for the atlas's font region; without a readable font file (logged) only the white
  // block is made and every glyph is empty. A fallback file that cannot be read is logged and left out.
  // The region's pixels are the Latin-1 rows (TakeLatinPixels) and, below them, ExtraPixels: between them
  // they cover it.
  BakedFont(const std::filesystem::path& fontFile, const TextureAtlas& atlas,
            const std::filesystem::path& fallbackFile = {});

  // The region's top rows, Latin-1 as baked (premultiplied), handed over once to be sent: kept no longer.
  Pixmap TakeLatinPixels() { return std::exchange(latinPixels_, {}); }
  int LatinX() const { return latinX_; }
  int LatinY() const { return latinY_; }

  // Bakes every code point past Latin-1 that the UTF-8 text holds, or that a number can show in any
  // culture (Culture::NumberCharacters), and either font has, in place of those baked before, into
  // ExtraPixels, smaller (drawn as large) when they do not fit at the bake height; false (logged) when
  // some did not fit even so. The constructor bakes once with no text.
  bool BakeGlyphsOf(std::string_view utf8);
  // The part of the font region below Latin-1, as the last bake left it (premultiplied), with the white
  // block in its bottom-right corner, and where it sits on the page.
  const Pixmap& ExtraPixels() const { return extraPixels_; }
  int ExtraX() const { return extraX_; }
  int ExtraY() const { return extraY_; }

  // The glyph of a code point; one not baked draws as '?'.
  const Glyph& GlyphOf(std::uint32_t codePoint) const;
  // Whether the code point has a glyph of its own (Latin-1 always, once the font is read).
  bool Has(std::uint32_t codePoint) const;
  // The pixel height the glyphs were baked at, and the line's ascent and descent (descent < 0) in it.
  float BakeHeight() const { return bakeHeight_; }
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }
  // From one line's baseline to the next at the bake size: ascent − descent plus the font's line gap.
  float LineHeight() const { return ascent_ - descent_ + lineGap_; }
  // The width of a UTF-8 text at the bake size.
  float Measure(std::string_view utf8) const;
  // Fully white, fully opaque texels of the page, white all round too, so filtering keeps them white.
  const AtlasRegion& White() const { return white_; }
  bool HasGlyphs() const { return hasGlyphs_; }

  // Reads the next code point of a UTF-8 text from `at`, moving it on; malformed bytes read as '?'.
  static std::uint32_t NextCodePoint(std::string_view text, std::size_t& at);

 private:
  // Bakes code points FIRST to FIRST + COUNT into the top of a region `width` wide and up to `height` tall.
  void BakeLatin(const stbtt_fontinfo& info, int width, int height);
  // The white block, in the extra pixels' bottom-right corner.
  void PaintWhite();

  std::array<Glyph, COUNT> glyphs_{};
  std::unordered_map<std::uint32_t, Glyph> extraGlyphs_;
  MappedFile fontData_;  // mapped: only the pages of the glyphs baked become resident
  MappedFile fallbackData_;
  Pixmap latinPixels_;
  int latinX_ = 0;
  int latinY_ = 0;
  Pixmap extraPixels_;
  int extraX_ = 0;
  int extraY_ = 0;
  AtlasRegion white_;
  float bakeHeight_ = 64;
  float emPixels_ = 0;  // the font's em at the bake height, which the fallback's glyphs are baked to
  float ascent_ = 48;
  float descent_ = -16;
  float lineGap_ = 0;
  bool hasGlyphs_ = false;
};

}  // namespace engine
