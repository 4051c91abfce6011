/*
 * Decodes a PNG strip by strip and uploads each one into a texture the sink has already created.
 * Make opens the file and checks its size first, so a picture that fails there never creates a
 * texture. A result of 0 means no texture.
 */
#include "platform/render/png/PngTextureLoader.h"

#include "platform/log/Log.h"
#include "platform/render/png/PngRows.h"

namespace engine {
namespace {

// Blending takes premultiplied colours, as the atlas's are.
void Premultiply(Pixmap& strip) {
  for (std::size_t i = 0; i + 3 < strip.pixels.size(); i += 4) {
    const unsigned alpha = strip.pixels[i + 3];
    // The division rounds down: 200 at alpha 128 becomes 25600 / 255 = 100.
    for (std::size_t c = 0; c < 3; ++c) strip.pixels[i + c] = static_cast<std::uint8_t>(strip.pixels[i + c] * alpha / 255);
  }
}

}  // namespace

std::unique_ptr<TextureLoader> TextureLoader::For(RenderSink& sink) { return std::make_unique<PngTextureLoader>(sink); }

TextureId PngTextureLoader::Make(const std::filesystem::path& file, const TextureShape& shape) {
  PngRows rows(file);
  if (!rows.Error().empty()) {
    Log::Error("cannot read the picture " + file.string() + ": " + rows.Error());
    return 0;
  }
  if (!Fits(file, rows.Width(), rows.Height(), shape)) return 0;
  const TextureId texture = sink_.CreateTexture(rows.Width(), rows.Height(), shape.opaque);
  Pixmap strip;
  while (texture != 0 && rows.RowsRead() < rows.Height()) {
    const int y = rows.RowsRead();
    if (!rows.Next(STRIP_ROWS, strip)) {
      Log::Error("cannot read the picture " + file.string() + ": " + rows.Error());
      // Earlier strips may already be uploaded, so the half-filled texture is deleted.
      sink_.DeleteTexture(texture);
      return 0;
    }
    if (shape.premultiply) Premultiply(strip);
    sink_.UpdateTexture(texture, 0, y, strip);
  }
  return texture;
}

}  // namespace engine
