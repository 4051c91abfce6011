/*
 * Builds one RGBA sheet and its JSON index out of separate pictures. Build scales the sizes, has
 * RectPacker place them, resizes the pictures whose placed size differs and copies each in with a
 * repeated edge. Pixels are rows of 4 bytes per texel with no gaps throughout. Build does not
 * premultiply, so a caller that wants premultiplied texels runs Premultiply on the pictures first.
 */
#include "PictureSheet.h"

#include <algorithm>
#include <cmath>

#include "RectPacker.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

namespace atlas {
namespace {

constexpr int CHECKER = 16;

// Writes one texel beyond the picture on each side, so filtering at its edge blends with its own
// colour. A picture 64 wide at x 2 fills columns 1 to 66; with padding 2 the next starts at 68 and
// its border takes 67, so neither overwrites the other.
void CopyInto(Sheet& sheet, const std::vector<unsigned char>& pixels, const Placement& at) {
  // Rows and columns -1 and width repeat the edge (the extrusion).
  for (int y = -1; y <= at.height; ++y) {
    // Needs a height of at least 1, which Build ensures by never asking for a smaller size.
    const int sy = std::clamp(y, 0, at.height - 1);
    for (int x = -1; x <= at.width; ++x) {
      const int sx = std::clamp(x, 0, at.width - 1);
      const int dx = at.x + x;
      const int dy = at.y + y;
      if (dx < 0 || dy < 0 || dx >= sheet.width || dy >= sheet.height) continue;
      const auto from = (static_cast<std::size_t>(sy) * at.width + sx) * 4;
      const auto to = (static_cast<std::size_t>(dy) * sheet.width + dx) * 4;
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  sheet.pixels.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
}

}  // namespace

// Works in place, and adding 127 rounds to the nearest value. Alpha 255 changes nothing, but a
// second pass over other texels darkens them again: 200 at alpha 128 becomes 100, then 50.
void PictureSheet::Premultiply(std::vector<unsigned char>& pixels) {
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    for (std::size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<unsigned char>((pixels[i + c] * alpha + 127) / 255);
  }
}

bool PictureSheet::Opaque(const std::vector<unsigned char>& pixels) {
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
    if (pixels[alpha] != 255) return false;
  }
  // No pixels at all counts as not opaque.
  return !pixels.empty();
}

std::vector<unsigned char> PictureSheet::Placeholder(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool magenta = ((x / CHECKER) + (y / CHECKER)) % 2 == 0;
      unsigned char* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      pixel[0] = magenta ? 255 : 0;
      pixel[1] = 0;
      pixel[2] = magenta ? 255 : 0;
      pixel[3] = 255;
    }
  }
  return pixels;
}

std::vector<unsigned char> PictureSheet::Resize(const std::vector<unsigned char>& pixels, int width, int height,
                                                int newWidth, int newHeight) {
  std::vector<unsigned char> out(static_cast<std::size_t>(newWidth) * newHeight * 4);
  // The zeros are strides, meaning tightly packed rows. All four channels are filtered alike,
  // without weighting by alpha, so premultiplied input keeps the colour of transparent texels from
  // bleeding into edges.
  stbir_resize_uint8(pixels.data(), width, height, 0, out.data(), newWidth, newHeight, 0, 4);
  return out;
}

std::optional<Sheet> PictureSheet::Build(const std::vector<Picture>& pictures, const std::vector<float>& scales,
                                         const std::vector<Picture>& reserved, int padding, int maxSize) {
  std::vector<Picture> all = pictures;
  all.insert(all.end(), reserved.begin(), reserved.end());
  std::vector<RectPacker::Size> sizes;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Reserved areas follow the pictures in `all` and keep their full size; `scales` needs one
    // entry per picture, or at() throws.
    const float own = i < pictures.size() ? scales.at(i) : 1.0f;
    // A 3 texel side at scale 0.1 rounds to 0 and is raised to 1, as the packer refuses empty
    // sizes.
    sizes.push_back({std::max(1, static_cast<int>(std::lround(all[i].width * own))),
                     std::max(1, static_cast<int>(std::lround(all[i].height * own)))});
  }
  std::optional<Packing> packing = RectPacker::Pack(sizes, padding, maxSize);
  if (!packing) return std::nullopt;
  // The vector starts zeroed, so texels no picture covers stay transparent.
  Sheet sheet{packing->width, packing->height,
              std::vector<unsigned char>(static_cast<std::size_t>(packing->width) * packing->height * 4), {}};
  sheet.index = {{"width", sheet.width}, {"height", sheet.height}, {"pictures", nlohmann::json::object()}};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Picture& picture = all[i];
    const Placement& at = packing->placements[i];
    // Equal sizes skip the resampling, so unscaled pictures keep their exact bytes.
    const bool same = at.width == picture.width && at.height == picture.height;
    CopyInto(sheet, same ? picture.pixels : Resize(picture.pixels, picture.width, picture.height, at.width, at.height),
             at);
    sheet.index["pictures"][picture.name] = {{"x", at.x},
                                             {"y", at.y},
                                             {"width", at.width},
                                             {"height", at.height},
                                             {"sourceWidth", picture.width},
                                             {"sourceHeight", picture.height},
                                             {"placeholder", picture.placeholder}};
  }
  return sheet;
}

}  // namespace atlas
