// Packs the game's rasterized pictures into one atlas: a PNG and a JSON of name → pixel rect.
// usage: atlas-packer MANIFEST IMAGE_DIR OUT_PNG OUT_JSON [--max-size N] [--reserve NAME WxH]...
// A picture listed in the manifest without IMAGE_DIR/<name>.png gets a loud placeholder and a warning.
// A reserved region is left transparent for the game to fill at run time (the baked font), never scaled.
// When the pictures do not fit a sheet of the maximum size at their own size, the big ones (full-screen
// backgrounds) are scaled down by one factor, and only if that is not enough the small ones too.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PictureSheet.h"
#include "RectPacker.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int PADDING = 2;
constexpr float SCALES[] = {1.0f, 0.75f, 0.5f, 0.375f, 0.25f};
constexpr int BIG = 512;  // pixels on the longer side

atlas::Picture Load(const std::string& name, int width, int height, const std::filesystem::path& file) {
  atlas::Picture picture{name, width, height, {}, false};
  int w = 0;
  int h = 0;
  int channels = 0;
  unsigned char* pixels = std::filesystem::exists(file) ? stbi_load(file.c_str(), &w, &h, &channels, 4) : nullptr;
  if (!pixels) {
    std::fprintf(stderr, "atlas-packer: warning: no picture for \"%s\" (%s); it gets a placeholder\n", name.c_str(),
                 file.c_str());
    picture.pixels = atlas::PictureSheet::Placeholder(width, height);
    picture.placeholder = true;
    return picture;
  }
  picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(pixels);
  if (w != width || h != height) {
    std::fprintf(stderr, "atlas-packer: warning: \"%s\" is %dx%d, the manifest says %dx%d; resized\n", name.c_str(), w,
                 h, width, height);
    picture.pixels = atlas::PictureSheet::Resize(picture.pixels, w, h, width, height);
  }
  return picture;
}

}  // namespace

int Usage() {
  std::fprintf(stderr, "usage: atlas-packer MANIFEST IMAGE_DIR OUT_PNG OUT_JSON [--max-size N] [--reserve NAME WxH]...\n");
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 5) return Usage();
  int maxSize = 4096;
  std::vector<atlas::Picture> reserved;
  for (int i = 5; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--max-size" && i + 1 < argc) {
      maxSize = std::atoi(argv[++i]);
    } else if (flag == "--reserve" && i + 2 < argc) {
      atlas::Picture region{argv[i + 1], 0, 0, {}, false};
      if (std::sscanf(argv[i + 2], "%dx%d", &region.width, &region.height) != 2 || region.width <= 0 ||
          region.height <= 0) {
        return Usage();
      }
      region.pixels.assign(static_cast<std::size_t>(region.width) * region.height * 4, 0);
      reserved.push_back(std::move(region));
      i += 2;
    } else {
      return Usage();
    }
  }
  nlohmann::json manifest;
  try {
    std::ifstream in(argv[1]);
    manifest = nlohmann::json::parse(in);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "atlas-packer: cannot read the manifest %s: %s\n", argv[1], error.what());
    return 1;
  }
  std::vector<atlas::Picture> pictures;
  for (const auto& [name, size] : manifest.at("pictures").items()) {
    const int width = size.at("width").get<int>();
    const int height = size.at("height").get<int>();
    if (width <= 0 || height <= 0) {
      std::fprintf(stderr, "atlas-packer: \"%s\" has no size\n", name.c_str());
      return 1;
    }
    pictures.push_back(Load(name, width, height, std::filesystem::path(argv[2]) / (name + ".png")));
  }
  std::vector<std::pair<bool, float>> attempts;  // (small ones too, factor)
  for (float scale : SCALES) attempts.emplace_back(false, scale);
  for (float scale : SCALES) attempts.emplace_back(true, scale);
  for (const auto& [all, scale] : attempts) {
    std::vector<float> scales;
    for (const atlas::Picture& picture : pictures) {
      scales.push_back(all || std::max(picture.width, picture.height) > BIG ? scale : 1.0f);
    }
    std::optional<atlas::Sheet> sheet = atlas::PictureSheet::Build(pictures, scales, reserved, PADDING, maxSize);
    if (!sheet) continue;
    if (scale < 1) {
      std::fprintf(stderr, "atlas-packer: warning: %s pictures scaled by %g to fit\n", all ? "all" : "the big",
                   static_cast<double>(scale));
    }
    if (!stbi_write_png(argv[3], sheet->width, sheet->height, 4, sheet->pixels.data(), sheet->width * 4)) {
      std::fprintf(stderr, "atlas-packer: cannot write %s\n", argv[3]);
      return 1;
    }
    std::ofstream(argv[4]) << sheet->index.dump(1) << "\n";
    return 0;
  }
  std::fprintf(stderr, "atlas-packer: the pictures do not fit a %dx%d sheet\n", maxSize, maxSize);
  return 1;
}
