#include "platform/render/PngFile.h"

#include "platform/log/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool PngFile::WriteRgb(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
  if (rgb.size() != static_cast<std::size_t>(width) * height * 3 ||
      !stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    Log::Error("cannot write the picture " + path.string());
    return false;
  }
  return true;
}

bool PngFile::WriteRgba(const std::filesystem::path& path, const Pixmap& pixmap) {
  if (!stbi_write_png(path.c_str(), pixmap.width, pixmap.height, 4, pixmap.pixels.data(), pixmap.width * 4)) {
    Log::Error("cannot write the picture " + path.string());
    return false;
  }
  return true;
}

}  // namespace engine
