#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/render/Pixmap.h"

namespace engine {

// Whole PNG files: written through stb_image_write, read through libpng (png/PngRows, not in the web
// build, whose browser decodes the game's pictures).
class PngFile {
 public:
  // Any PNG as RGBA8; nullopt (and a logged error) when it cannot be read.
  static std::optional<Pixmap> Read(const std::filesystem::path& path);
  // Writes a 24-bit PNG from RGB8 pixels, top row first, into a regular file (what is not one, such as a
  // device or a pipe, is refused). False, with a logged error that says why, unless all of it was written.
  static bool WriteRgb(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgb);
  static bool WriteRgba(const std::filesystem::path& path, const Pixmap& pixmap);
};

}  // namespace engine
