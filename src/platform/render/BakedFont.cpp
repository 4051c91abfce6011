#include "platform/render/BakedFont.h"

#include <vector>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {
namespace {

constexpr float BAKE_HEIGHT = 64;

}  // namespace

BakedFont::BakedFont(const std::filesystem::path& fontFile, TextureAtlas& atlas) {
  const AtlasRegion* region = atlas.Find(TextureAtlas::FONT_REGION);
  Pixmap& page = atlas.Page();
  if (!region || region->width <= WHITE_SIZE || region->height <= WHITE_SIZE * 2) {
    Log::Error("the atlas has no room for the font");
    return;
  }
  // The white block sits in the region's bottom-right corner, below the glyphs. Only its inner texels
  // are handed out: filtering at their edges then blends white with white, so a stretched block keeps
  // hard, fully opaque edges.
  const int blockX = region->x + region->width - WHITE_SIZE;
  const int blockY = region->y + region->height - WHITE_SIZE;
  for (int y = 0; y < WHITE_SIZE; ++y) {
    for (int x = 0; x < WHITE_SIZE; ++x) {
      std::uint8_t* pixel = page.At(blockX + x, blockY + y);
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
    }
  }
  constexpr int INNER = WHITE_SIZE - 2;
  white_ = {TextureAtlas::PAGE, blockX + 1, blockY + 1, INNER, INNER, INNER, INNER};

  const std::optional<std::string> data = FileIo::Read(fontFile);
  stbtt_fontinfo info;
  const auto* bytes = data ? reinterpret_cast<const unsigned char*>(data->data()) : nullptr;
  if (!bytes || !stbtt_InitFont(&info, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
    Log::Error("cannot read the font " + fontFile.string() + ": labels are not drawn");
    return;
  }
  const int width = region->width;
  const int height = region->height - WHITE_SIZE * 2;
  std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
  std::array<stbtt_bakedchar, COUNT> baked{};
  const int fitted = stbtt_BakeFontBitmap(bytes, stbtt_GetFontOffsetForIndex(bytes, 0), BAKE_HEIGHT, coverage.data(),
                                          width, height, FIRST, COUNT, baked.data());
  if (fitted <= 0) Log::Error("the font region holds only part of the glyphs");
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t value = coverage[static_cast<std::size_t>(y) * width + x];
      std::uint8_t* pixel = page.At(region->x + x, region->y + y);
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;  // premultiplied white
    }
  }
  for (int i = 0; i < COUNT; ++i) {
    const stbtt_bakedchar& c = baked[static_cast<std::size_t>(i)];
    glyphs_[static_cast<std::size_t>(i)] = {region->x + c.x0, region->y + c.y0, region->x + c.x1, region->y + c.y1,
                                            c.xoff,           c.yoff,           c.xadvance};
  }
  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, BAKE_HEIGHT);
  bakeHeight_ = BAKE_HEIGHT;
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;
  lineGap_ = static_cast<float>(gap) * scale;
  hasGlyphs_ = true;
}

const BakedFont::Glyph& BakedFont::GlyphOf(std::uint32_t codePoint) const {
  if (codePoint < FIRST || codePoint >= FIRST + COUNT) codePoint = '?';
  return glyphs_[codePoint - FIRST];
}

float BakedFont::Measure(std::string_view utf8) const {
  float width = 0;
  for (std::size_t at = 0; at < utf8.size();) width += GlyphOf(NextCodePoint(utf8, at)).advance;
  return width;
}

std::uint32_t BakedFont::NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return '?';
  std::uint32_t code = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return '?';
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

}  // namespace engine
