// Packs the game's rasterized pictures into the textures the game draws from, premultiplied by alpha:
//   OUT_DIR/atlas.png         the page that stays loaded: every small picture without a page prefix, and
//                             the reserved regions (the baked font);
//   OUT_DIR/atlas_<p>.png     a page per --page prefix (intro_, menu_): the small pictures of one scene;
//   OUT_DIR/textures/<n>.png  each big picture (over 512 pixels a side: backgrounds, panels) on its own;
//   OUT_DIR/atlas.json        {"textures": [{file, width, height, opaque}], "pictures": {name: {texture, x, y, ...}}}.
// usage: atlas-packer MANIFEST IMAGE_DIR OUT_DIR [--max-size N] [--reserve NAME WxH]... [--page PREFIX]...
// A picture listed in the manifest without IMAGE_DIR/<name>.png gets a loud placeholder and a warning.
// A reserved region is left transparent for the game to fill at run time, never scaled. When a page's
// pictures do not fit a sheet of the maximum size, they are scaled down by one factor.

#include <algorithm>
#include <cmath>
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

namespace fs = std::filesystem;

constexpr int PADDING = 2;
constexpr float SCALES[] = {1.0f, 0.75f, 0.5f, 0.375f, 0.25f};
constexpr int BIG = 512;  // pixels on the longer side

atlas::Picture Load(const std::string& name, int width, int height, const fs::path& file) {
  atlas::Picture picture{name, width, height, {}, false};
  int w = 0;
  int h = 0;
  int channels = 0;
  unsigned char* pixels = fs::exists(file) ? stbi_load(file.c_str(), &w, &h, &channels, 4) : nullptr;
  if (!pixels) {
    std::fprintf(stderr, "atlas-packer: warning: no picture for \"%s\" (%s); it gets a placeholder\n", name.c_str(),
                 file.c_str());
    picture.pixels = atlas::PictureSheet::Placeholder(width, height);
    picture.placeholder = true;
    return picture;
  }
  picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(pixels);
  // Premultiplied before any resizing, so that filtering never bleeds the colour of clear pixels.
  atlas::PictureSheet::Premultiply(picture.pixels);
  if (w != width || h != height) {
    std::fprintf(stderr, "atlas-packer: warning: \"%s\" is %dx%d, the manifest says %dx%d; resized\n", name.c_str(), w,
                 h, width, height);
    picture.pixels = atlas::PictureSheet::Resize(picture.pixels, w, h, width, height);
  }
  return picture;
}

// Writes a texture as `file` and adds it to the index, opaque when no texel is transparent (the game
// draws those without blending); its number in the index, or -1 when it cannot be written.
int AddTexture(const std::string& file, int width, int height, const std::vector<unsigned char>& pixels,
               const fs::path& outDir, nlohmann::json& index) {
  if (!stbi_write_png((outDir / file).c_str(), width, height, 4, pixels.data(), width * 4)) {
    std::fprintf(stderr, "atlas-packer: cannot write %s\n", (outDir / file).c_str());
    return -1;
  }
  index["textures"].push_back(
      {{"file", file}, {"width", width}, {"height", height}, {"opaque", atlas::PictureSheet::Opaque(pixels)}});
  return static_cast<int>(index["textures"].size()) - 1;
}

// Packs one page, scaling its pictures down by one factor when they do not fit; writes it as `file`
// and adds its texture and pictures to the index.
bool PackPage(const std::vector<atlas::Picture>& pictures, const std::vector<atlas::Picture>& reserved,
              const std::string& file, int maxSize, const fs::path& outDir, nlohmann::json& index) {
  for (float scale : SCALES) {
    std::optional<atlas::Sheet> sheet =
        atlas::PictureSheet::Build(pictures, std::vector<float>(pictures.size(), scale), reserved, PADDING, maxSize);
    if (!sheet) continue;
    if (scale < 1) {
      std::fprintf(stderr, "atlas-packer: warning: the pictures of %s scaled by %g to fit\n", file.c_str(),
                   static_cast<double>(scale));
    }
    const int texture = AddTexture(file, sheet->width, sheet->height, sheet->pixels, outDir, index);
    if (texture < 0) return false;
    for (auto& [name, entry] : sheet->index["pictures"].items()) {
      entry["texture"] = texture;
      index["pictures"][name] = entry;
    }
    return true;
  }
  std::fprintf(stderr, "atlas-packer: the pictures of %s do not fit a %dx%d sheet\n", file.c_str(), maxSize, maxSize);
  return false;
}

// A big picture as a texture of its own, at its source size unless that is over the maximum.
bool WriteAlone(const atlas::Picture& picture, int maxSize, const fs::path& outDir, nlohmann::json& index) {
  const float scale = std::min(1.0f, static_cast<float>(maxSize) / static_cast<float>(std::max(picture.width, picture.height)));
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.width) * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.height) * scale)));
  const std::string file = "textures/" + picture.name + ".png";
  const bool same = width == picture.width && height == picture.height;
  const int texture = AddTexture(
      file, width, height,
      same ? picture.pixels : atlas::PictureSheet::Resize(picture.pixels, picture.width, picture.height, width, height),
      outDir, index);
  if (texture < 0) return false;
  index["pictures"][picture.name] = {{"texture", texture},        {"x", 0},
                                     {"y", 0},                    {"width", width},
                                     {"height", height},          {"sourceWidth", picture.width},
                                     {"sourceHeight", picture.height}, {"placeholder", picture.placeholder}};
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: atlas-packer MANIFEST IMAGE_DIR OUT_DIR [--max-size N] [--reserve NAME WxH]... [--page PREFIX]...\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  int maxSize = 4096;
  std::vector<atlas::Picture> reserved;
  std::vector<std::string> prefixes;
  for (int i = 4; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--max-size" && i + 1 < argc) {
      maxSize = std::atoi(argv[++i]);
    } else if (flag == "--page" && i + 1 < argc) {
      prefixes.emplace_back(argv[++i]);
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
  // Index 0 holds the pictures of the page that stays loaded, then one per prefix.
  std::vector<std::vector<atlas::Picture>> pages(prefixes.size() + 1);
  std::vector<atlas::Picture> alone;
  for (const auto& item : manifest.at("pictures").items()) {
    const std::string& name = item.key();  // a named variable, not a binding, for the lambda below to capture
    const nlohmann::json& size = item.value();
    const int width = size.at("width").get<int>();
    const int height = size.at("height").get<int>();
    if (width <= 0 || height <= 0) {
      std::fprintf(stderr, "atlas-packer: \"%s\" has no size\n", name.c_str());
      return 1;
    }
    atlas::Picture picture = Load(name, width, height, fs::path(argv[2]) / (name + ".png"));
    if (std::max(width, height) > BIG) {
      alone.push_back(std::move(picture));
      continue;
    }
    const auto prefix = std::find_if(prefixes.begin(), prefixes.end(),
                                     [&name](const std::string& p) { return name.starts_with(p); });
    pages[prefix == prefixes.end() ? 0 : static_cast<std::size_t>(prefix - prefixes.begin()) + 1].push_back(
        std::move(picture));
  }
  const fs::path outDir = argv[3];
  std::error_code error;
  fs::create_directories(outDir / "textures", error);
  nlohmann::json index = {{"textures", nlohmann::json::array()}, {"pictures", nlohmann::json::object()}};
  if (!PackPage(pages[0], reserved, "atlas.png", maxSize, outDir, index)) return 1;
  for (std::size_t i = 0; i < prefixes.size(); ++i) {
    std::string stem = prefixes[i];
    while (!stem.empty() && stem.back() == '_') stem.pop_back();
    if (!pages[i + 1].empty() && !PackPage(pages[i + 1], {}, "atlas_" + stem + ".png", maxSize, outDir, index)) return 1;
  }
  for (const atlas::Picture& picture : alone) {
    if (!WriteAlone(picture, maxSize, outDir, index)) return 1;
  }
  std::ofstream(outDir / "atlas.json") << index.dump(1) << "\n";
  return 0;
}
