#include "platform/render/BakedFont.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/text/Culture.h"

// The skyline packer, private to this file (the atlas packer has its own copy).
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {
namespace {

constexpr float BAKE_HEIGHT = 64;
constexpr int PADDING = 1;  // texels between glyphs, so filtering never reaches a neighbour

// stb keeps a pointer to these bytes in `info`, so the mapping has to outlive it. The emptiness
// test comes first, so the header is not read from an empty view.
bool InitFont(std::string_view data, stbtt_fontinfo& info) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  return !data.empty() && stbtt_InitFont(&info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0));
}

// Maps a font file into `data`; false, with `data` empty, when it cannot be read as a font.
bool ReadFont(const std::filesystem::path& file, MappedFile& data, stbtt_fontinfo& info) {
  data = file.empty() ? MappedFile() : MappedFile(file);
  if (InitFont(data.Bytes(), info)) return true;
  data = MappedFile();
  return false;
}

// Coverage as premultiplied white.
void Whiten(const std::vector<unsigned char>& coverage, int width, int height, Pixmap& out, int x, int y) {
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::uint8_t value = coverage[static_cast<std::size_t>(row) * width + column];
      std::uint8_t* pixel = out.At(x + column, y + row);
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
    }
  }
}

// A packed glyph at (x, y) of the page, its offsets in bake pixels for one baked `shrink` times smaller.
BakedFont::Glyph GlyphAt(const stbtt_packedchar& c, int x, int y, float shrink = 1) {
  // Offsets and advance come in pixels of the smaller bake, so they are scaled back up: an advance
  // of 20 baked at half size (shrink 2) becomes 40. The box stays in real page pixels.
  return {x + c.x0, y + c.y0, x + c.x1, y + c.y1, c.xoff * shrink, c.yoff * shrink, c.xadvance * shrink, shrink};
}

}  // namespace

BakedFont::BakedFont(const std::filesystem::path& fontFile, const TextureAtlas& atlas,
                     const std::filesystem::path& fallbackFile) {
  const AtlasRegion* region = atlas.Find(TextureAtlas::FONT_REGION);
  if (!region || region->width <= WHITE_SIZE || region->height <= WHITE_SIZE * 2) {
    Log::Error("the atlas has no room for the font");
    return;
  }
  latinX_ = extraX_ = region->x;
  latinY_ = region->y;
  stbtt_fontinfo info;
  if (ReadFont(fontFile, fontData_, info)) {
    BakeLatin(info, region->width, region->height - WHITE_SIZE * 2);
  } else {
    Log::Error("cannot read the font " + fontFile.string() + ": labels are not drawn");
  }
  stbtt_fontinfo fallback;
  if (hasGlyphs_ && !fallbackFile.empty() && !ReadFont(fallbackFile, fallbackData_, fallback)) {
    Log::Error("cannot read the font " + fallbackFile.string() + ": letters the main font lacks are not drawn");
  }
  // The rest of the region, below Latin-1, is for the glyphs baked on demand and, in its bottom-right
  // corner, the white block.
  extraY_ = region->y + latinPixels_.height;
  extraPixels_ = {region->width, region->height - latinPixels_.height, {}};
  extraPixels_.pixels.assign(static_cast<std::size_t>(extraPixels_.width) * extraPixels_.height * 4, 0);
  PaintWhite();
  // Only the block's inner texels are handed out: filtering at their edges then blends white with white,
  // so a stretched block keeps hard, fully opaque edges.
  constexpr int INNER = WHITE_SIZE - 2;
  white_ = {TextureAtlas::PAGE, region->x + region->width - WHITE_SIZE + 1, region->y + region->height - WHITE_SIZE + 1,
            INNER, INNER, INNER, INNER};
  BakeGlyphsOf({});  // the numbers' letters past Latin-1, before any text is shown
}

void BakedFont::BakeLatin(const stbtt_fontinfo& info, int width, int height) {
  std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
  std::array<stbtt_packedchar, COUNT> packed{};
  stbtt_pack_context pack;
  stbtt_PackBegin(&pack, coverage.data(), width, height, width, PADDING, nullptr);
  if (!stbtt_PackFontRange(&pack, reinterpret_cast<const unsigned char*>(fontData_.Bytes().data()), 0, BAKE_HEIGHT, FIRST,
                           COUNT, packed.data())) {
    Log::Error("the font region holds only part of the glyphs");
  }
  stbtt_PackEnd(&pack);
  int usedHeight = 0;
  for (int i = 0; i < COUNT; ++i) {
    const stbtt_packedchar& c = packed[static_cast<std::size_t>(i)];
    glyphs_[static_cast<std::size_t>(i)] = GlyphAt(c, latinX_, latinY_);
    usedHeight = std::max(usedHeight, std::min(height, c.y1 + PADDING));
  }
  latinPixels_ = {width, usedHeight, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * usedHeight * 4)};
  Whiten(coverage, width, usedHeight, latinPixels_, 0, 0);

  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, BAKE_HEIGHT);
  bakeHeight_ = BAKE_HEIGHT;
  emPixels_ = scale / stbtt_ScaleForMappingEmToPixels(&info, 1);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;
  lineGap_ = static_cast<float>(gap) * scale;
  hasGlyphs_ = true;
}

void BakedFont::PaintWhite() {
  for (int y = extraPixels_.height - WHITE_SIZE; y < extraPixels_.height; ++y) {
    for (int x = extraPixels_.width - WHITE_SIZE; x < extraPixels_.width; ++x) {
      std::uint8_t* pixel = extraPixels_.At(x, y);
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
    }
  }
}

bool BakedFont::BakeGlyphsOf(std::string_view utf8) {
  extraGlyphs_.clear();
  if (!hasGlyphs_) return true;
  std::fill(extraPixels_.pixels.begin(), extraPixels_.pixels.end(), std::uint8_t{0});
  PaintWhite();
  std::vector<int> wanted;
  // The numbers of every culture too: they are formatted as they show, never in the texts.
  for (const std::string_view text : {utf8, std::string_view(Culture::NumberCharacters())}) {
    for (std::size_t at = 0; at < text.size();) {
      const std::uint32_t code = NextCodePoint(text, at);
      if (code >= FIRST + COUNT) wanted.push_back(static_cast<int>(code));
    }
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

  stbtt_fontinfo font;
  stbtt_fontinfo fallback;
  InitFont(fontData_.Bytes(), font);
  const bool hasFallback = InitFont(fallbackData_.Bytes(), fallback);
  std::vector<int> own;
  std::vector<int> borrowed;
  std::string absent;  // code points neither font has: they draw as '?'
  for (int code : wanted) {
    if (stbtt_FindGlyphIndex(&font, code) != 0) {
      own.push_back(code);
    } else if (hasFallback && stbtt_FindGlyphIndex(&fallback, code) != 0) {
      borrowed.push_back(code);
    } else {
      char name[16];
      std::snprintf(name, sizeof name, " U+%04X", static_cast<unsigned>(code));
      absent += name;
    }
  }
  if (!absent.empty()) Log::Error("the fonts have no glyph for" + absent);
  const std::size_t count = own.size() + borrowed.size();
  const int width = extraPixels_.width;
  const int height = extraPixels_.height - WHITE_SIZE * 2;  // above the white block's rows
  if (count == 0) return true;
  std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
  std::vector<stbtt_packedchar> packed(count);
  std::vector<stbrp_rect> rects(count);
  // The fallback's glyphs are baked at the font's em, so both scripts share one size on a line. When
  // they do not all fit, they are baked smaller (drawn as large), down to a third.
  bool fitted = false;
  for (const float shrink : {1.0f, 4.0f / 3, 5.0f / 3, 2.0f, 3.0f}) {
    stbtt_pack_context pack;
    if (height <= 0 || !stbtt_PackBegin(&pack, coverage.data(), width, height, width, PADDING, nullptr)) break;
    std::array<stbtt_pack_range, 2> ranges{};
    ranges[0].font_size = BAKE_HEIGHT / shrink;
    ranges[0].array_of_unicode_codepoints = own.data();
    ranges[0].num_chars = static_cast<int>(own.size());
    ranges[0].chardata_for_range = packed.data();
    ranges[1].font_size = STBTT_POINT_SIZE(emPixels_ / shrink);
    ranges[1].array_of_unicode_codepoints = borrowed.data();
    ranges[1].num_chars = static_cast<int>(borrowed.size());
    ranges[1].chardata_for_range = packed.data() + own.size();
    const int gathered = stbtt_PackFontRangesGatherRects(&pack, &font, &ranges[0], 1, rects.data());
    if (hasFallback) stbtt_PackFontRangesGatherRects(&pack, &fallback, &ranges[1], 1, rects.data() + gathered);
    stbtt_PackFontRangesPackRects(&pack, rects.data(), static_cast<int>(count));
    fitted = std::all_of(rects.begin(), rects.end(), [](const stbrp_rect& r) { return r.was_packed != 0; });
    if (fitted || shrink == 3.0f) {
      stbtt_PackFontRangesRenderIntoRects(&pack, &font, &ranges[0], 1, rects.data());
      if (hasFallback) stbtt_PackFontRangesRenderIntoRects(&pack, &fallback, &ranges[1], 1, rects.data() + gathered);
      for (std::size_t i = 0; i < count; ++i) {
        if (!rects[i].was_packed) continue;
        const int code = i < own.size() ? own[i] : borrowed[i - own.size()];
        extraGlyphs_[static_cast<std::uint32_t>(code)] = GlyphAt(packed[i], extraX_, extraY_, shrink);
      }
    }
    stbtt_PackEnd(&pack);
    if (fitted || shrink == 3.0f) break;
  }
  Whiten(coverage, width, height, extraPixels_, 0, 0);
  if (extraGlyphs_.size() < count) {
    Log::Error("the font region has no room left for " + std::to_string(count - extraGlyphs_.size()) + " glyphs");
  }
  return extraGlyphs_.size() == count;
}

const BakedFont::Glyph& BakedFont::GlyphOf(std::uint32_t codePoint) const {
  if (codePoint >= FIRST && codePoint < FIRST + COUNT) return glyphs_[codePoint - FIRST];
  const auto extra = extraGlyphs_.find(codePoint);
  return extra != extraGlyphs_.end() ? extra->second : glyphs_['?' - FIRST];
}

bool BakedFont::Has(std::uint32_t codePoint) const {
  return hasGlyphs_ && ((codePoint >= FIRST && codePoint < FIRST + COUNT) || extraGlyphs_.contains(codePoint));
}

// Sums advances without kerning or line breaks. A newline would count as a '?', so the text should
// be a single line.
float BakedFont::Measure(std::string_view utf8) const {
  float width = 0;
  for (std::size_t at = 0; at < utf8.size();) width += GlyphOf(NextCodePoint(utf8, at)).advance;
  return width;
}

// Needs `at` inside the text. The bytes ED 95 9C give 0x0D, then 0x355, then 0xD55C, with `at`
// moved on by three.
std::uint32_t BakedFont::NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // A stray continuation byte (0x80 to 0xBF) gets -1 and is consumed alone.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return '?';
  std::uint32_t code = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The offending byte is not consumed, so the next call starts on it and a valid character
    // after a cut-off one survives.
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return '?';
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

}  // namespace engine
