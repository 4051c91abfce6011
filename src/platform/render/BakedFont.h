#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/render/TextureAtlas.h"

namespace engine {

// A TrueType font rasterized once with stb_truetype into the atlas's font region: ASCII and Latin-1
// (code points 32 to 255), white with the coverage as alpha, and a small white block for plain colours.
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
  };

  static constexpr int FIRST = 32;
  static constexpr int COUNT = 224;
  static constexpr int WHITE_SIZE = 4;

  // Bakes into the atlas's font region; without a readable font file (logged) only the white block is
  // made and every glyph is empty.
  BakedFont(const std::filesystem::path& fontFile, TextureAtlas& atlas);

  // The glyph of a code point; outside the baked range, the one of '?'.
  const Glyph& GlyphOf(std::uint32_t codePoint) const;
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
  std::array<Glyph, COUNT> glyphs_{};
  AtlasRegion white_;
  float bakeHeight_ = 64;
  float ascent_ = 48;
  float descent_ = -16;
  float lineGap_ = 0;
  bool hasGlyphs_ = false;
};

}  // namespace engine
