/*
 * Checks the atlas packer on three levels. The rectangle packer is called directly on tables of
 * sizes; the built program is run as a child process on a scratch folder, and its exit status,
 * stderr, JSON index and PNG textures are read back; last, the atlas made by the build is held
 * against the art's manifest. The program tests share one order: write the manifest and pictures,
 * call Run, then read the results, all inside a folder that is emptied before each test and
 * deleted after it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RectPacker.h"
#include "platform/log/Log.h"
#include "platform/render/PngFile.h"

namespace {

namespace fs = std::filesystem;
using atlas::Placement;
using atlas::RectPacker;

// True when the two come closer than `gap` on both axes at once, so standing `gap` apart on one
// axis is enough. With gap 2, a rectangle 60 wide at x 2 and another at x 64 are apart, since 64 <
// 2 + 60 + 2 is false.
bool Overlap(const Placement& a, const Placement& b, int gap) {
  return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
         b.y < a.y + a.height + gap;
}

struct PackCase {
  const char* what;
  std::vector<RectPacker::Size> sizes;
  int maxSize;
  bool fits;
};

TEST(RectPacker, PlacesEveryRectangleApartInsideASheetOfPowerOfTwoWidth) {
  std::vector<RectPacker::Size> many;
  // The remainders scatter the sizes within 10 to 129 by 8 to 97, yet give the same ones on every
  // run; i = 1 gives 47 x 61.
  for (int i = 0; i < 60; ++i) many.push_back({10 + (i * 37) % 120, 8 + (i * 53) % 90});
  // Padding counts at the sheet's edges too: 60 + 2 + 2 fills 64 exactly, while 61 needs 65. A
  // 1024 sheet holds just one of the five 600 x 600 squares, as two in a row need 1206.
  const std::vector<PackCase> cases = {
      {"one", {{100, 50}}, 4096, true},
      {"exactly the sheet less padding", {{60, 60}}, 64, true},
      {"one pixel too wide", {{61, 10}}, 64, false},
      {"backgrounds", {{540, 960}, {540, 960}, {540, 960}, {540, 960}, {120, 80}}, 4096, true},
      {"many mixed", many, 4096, true},
      {"more than the sheet holds", std::vector<RectPacker::Size>(5, {600, 600}), 1024, false},
      {"an empty size", {{0, 10}}, 4096, false},
  };
  constexpr int padding = 2;
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto packing = RectPacker::Pack(c.sizes, padding, c.maxSize);
    ASSERT_EQ(packing.has_value(), c.fits);
    if (!packing) continue;
    EXPECT_LE(packing->width, c.maxSize);
    EXPECT_LE(packing->height, c.maxSize);
    // A power of two shares no bit with the number below it: 128 & 127 is 0. The height is held
    // only to a multiple of its step.
    EXPECT_EQ(packing->width & (packing->width - 1), 0);
    EXPECT_EQ(packing->height % RectPacker::HEIGHT_STEP, 0);
    ASSERT_EQ(packing->placements.size(), c.sizes.size());
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      // Placements must come back in the order of the sizes passed in, because PictureSheet::Build
      // pairs them with its pictures by index.
      const Placement& a = packing->placements[i];
      EXPECT_EQ(a.width, c.sizes[i].width);
      EXPECT_EQ(a.height, c.sizes[i].height);
      EXPECT_GE(a.x, padding);
      EXPECT_GE(a.y, padding);
      EXPECT_LE(a.x + a.width + padding, packing->width);
      EXPECT_LE(a.y + a.height + padding, packing->height);
      for (std::size_t j = i + 1; j < c.sizes.size(); ++j) {
        EXPECT_FALSE(Overlap(a, packing->placements[j], padding)) << i << " and " << j;
      }
    }
  }
}

TEST(RectPacker, ChoosesTheSheetOfLeastArea) {
  struct Case {
    const char* what;
    std::vector<RectPacker::Size> sizes;
    int width, height;
  };
  // With padding 2, the square needs 104 each way: 128 wide, and 112 as the next height step. The
  // strips stacked need 1004 x 206, giving 1024 x 208 = 212,992 texels; side by side they would
  // need 2006 x 104, giving 2048 x 112 = 229,376, so stacking wins.
  const Case cases[] = {
      {"square", {{100, 100}}, 128, 112},
      // A power-of-two sheet would be 1024 x 512; the height grows in steps instead.
      {"a wide strip", {{1000, 100}, {1000, 100}}, 1024, 208},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto packing = RectPacker::Pack(c.sizes, 2, 4096);
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing->width, c.width);
    EXPECT_EQ(packing->height, c.height);
  }
}

// Runs the built packer over a folder of its own: two pictures drawn here, one without a picture.
class AtlasPackerProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders;
    // the removal below clears what an earlier process with the same id may have left.
    root = fs::temp_directory_path() / ("atlas-packer-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "pictures");
    engine::Log::SetEcho(false);
  }
  void TearDown() override { fs::remove_all(root); }

  void WriteSolid(const std::string& name, int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    engine::Pixmap pixmap{width, height, {}};
    for (int i = 0; i < width * height; ++i) pixmap.pixels.insert(pixmap.pixels.end(), {r, g, b, 255});
    ASSERT_TRUE(engine::PngFile::WriteRgba(root / "pictures" / (name + ".png"), pixmap));
  }

  // Whatever `maxSize` holds is appended as further arguments, so callers also pass options such
  // as "--reserve @font 100x50" in it. Stderr is redirected to err.txt, replaced on each run, for
  // Errors to read. The result is the status from std::system, 0 when the program succeeded.
  int Run(const std::string& maxSize = "") {
    const std::string command = std::string(BRINEWICK_ATLAS_PACKER) + " " + (root / "manifest.json").string() + " " +
                                (root / "pictures").string() + " " + root.string() + " " + maxSize + " 2>" +
                                (root / "err.txt").string();
    return std::system(command.c_str());
  }

  std::string Errors() const {
    std::ifstream in(root / "err.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path root;
};

TEST_F(AtlasPackerProgram, PacksEveryPictureAndMarksTheMissingOneWithAPlaceholder) {
  // The stream is a temporary, so the manifest is flushed and closed at the end of this statement,
  // before Run starts the program. No picture is written for "shark", which makes it the missing
  // one.
  std::ofstream(root / "manifest.json") << R"({"pictures": {"boat": {"width": 120, "height": 80},
      "sea": {"width": 300, "height": 200}, "shark": {"width": 64, "height": 48}}})";
  WriteSolid("boat", 120, 80, 200, 30, 10);
  WriteSolid("sea", 300, 200, 10, 60, 220);
  ASSERT_EQ(Run("--reserve @font 100x50"), 0) << Errors();
  // A missing picture is a warning that names it, not a failure: the exit status above is still 0.
  // Pictures that were found must not be named.
  EXPECT_NE(Errors().find("\"shark\""), std::string::npos) << Errors();
  EXPECT_EQ(Errors().find("\"boat\""), std::string::npos) << Errors();

  std::ifstream in(root / "atlas.json");
  const nlohmann::json index = nlohmann::json::parse(in);
  const auto sheet = engine::PngFile::Read(root / "atlas.png");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(index["textures"].size(), 1u);
  EXPECT_EQ(index["textures"][0]["file"], "atlas.png");
  EXPECT_EQ(sheet->width, index["textures"][0]["width"]);
  EXPECT_EQ(sheet->height, index["textures"][0]["height"]);
  // Three pictures from the manifest and the reserved "@font" area, which gets an entry like any
  // picture.
  ASSERT_EQ(index["pictures"].size(), 4u);
  struct Expect {
    const char* name;
    int width, height;
    bool placeholder;
    std::uint8_t r, g, b;
  };
  std::vector<Placement> placed;
  for (const Expect& e : {Expect{"boat", 120, 80, false, 200, 30, 10}, Expect{"sea", 300, 200, false, 10, 60, 220},
                          Expect{"shark", 64, 48, true, 255, 0, 255}, Expect{"@font", 100, 50, false, 0, 0, 0}}) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(index["pictures"].contains(e.name));
    const auto& entry = index["pictures"][e.name];
    const Placement at{entry["x"], entry["y"], entry["width"], entry["height"]};
    EXPECT_EQ(at.width, e.width);
    EXPECT_EQ(at.height, e.height);
    EXPECT_EQ(entry["sourceWidth"], e.width);
    EXPECT_EQ(entry["placeholder"], e.placeholder);
    // Gap 0 tests for shared texels only; the spacing between placements is covered by the
    // RectPacker tests.
    for (const Placement& other : placed) EXPECT_FALSE(Overlap(at, other, 0));
    placed.push_back(at);
    // The first pixel, and for the placeholder the black square beside it.
    const std::uint8_t* corner = sheet->At(at.x, at.y);
    EXPECT_EQ(corner[0], e.r);
    EXPECT_EQ(corner[1], e.g);
    EXPECT_EQ(corner[2], e.b);
    // The reserved area is left fully transparent, while the solid pictures and the placeholder
    // have alpha 255.
    EXPECT_EQ(corner[3], e.name == std::string("@font") ? 0 : 255);
    if (e.placeholder) {
      // Checker squares are 16 texels wide, so 20 texels in lies in the second square, where red
      // is 0 instead of 255.
      EXPECT_EQ(sheet->At(at.x + 20, at.y)[0], 0);
    }
  }
}

TEST_F(AtlasPackerProgram, PremultipliesAndGivesBigPicturesAndPrefixedOnesTexturesOfTheirOwn) {
  std::ofstream(root / "manifest.json") << R"({"pictures": {"backdrop": {"width": 600, "height": 40},
      "boat": {"width": 40, "height": 30}, "menu_box": {"width": 50, "height": 50}}})";
  WriteSolid("backdrop", 600, 40, 10, 200, 30);
  WriteSolid("menu_box", 50, 50, 0, 0, 255);
  engine::Pixmap glass{40, 30, {}};
  // Half-transparent on purpose, so that premultiplying shows: (200 * 128 + 127) / 255 is 100, and
  // likewise 100 becomes 50 and 50 becomes 25, the colours expected of "boat" below.
  for (int i = 0; i < 40 * 30; ++i) glass.pixels.insert(glass.pixels.end(), {200, 100, 50, 128});
  ASSERT_TRUE(engine::PngFile::WriteRgba(root / "pictures" / "boat.png", glass));
  ASSERT_EQ(Run("--page menu_"), 0) << Errors();
  std::ifstream in(root / "atlas.json");
  const nlohmann::json index = nlohmann::json::parse(in);
  // One shared sheet for "boat", one page for the "menu_" prefix, and one texture for "backdrop"
  // alone.
  ASSERT_EQ(index["textures"].size(), 3u);
  // Opaque: no transparent texel, the sheets' unused corners included.
  struct Expect {
    const char* name;
    const char* file;
    std::uint8_t r, g, b, a;
    bool opaque;
  };
  for (const Expect& e : {Expect{"boat", "atlas.png", 100, 50, 25, 128, false},
                          Expect{"menu_box", "atlas_menu.png", 0, 0, 255, 255, false},
                          Expect{"backdrop", "textures/backdrop.png", 10, 200, 30, 255, true}}) {
    SCOPED_TRACE(e.name);
    const auto& entry = index["pictures"][e.name];
    // An entry's "texture" is an index into the "textures" array, which is how a picture leads to
    // its file.
    const auto& texture = index["textures"][entry["texture"].get<std::size_t>()];
    EXPECT_EQ(texture["file"], e.file);
    EXPECT_EQ(texture["opaque"], e.opaque);
    const auto pixels = engine::PngFile::Read(root / texture["file"].get<std::string>());
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, texture["width"]);
    const std::uint8_t* first = pixels->At(entry["x"], entry["y"]);
    EXPECT_EQ(first[0], e.r);
    EXPECT_EQ(first[1], e.g);
    EXPECT_EQ(first[2], e.b);
    EXPECT_EQ(first[3], e.a);
  }
  // The big one keeps its full size, alone.
  EXPECT_EQ(index["pictures"]["backdrop"]["width"], 600);
  // A texture of its own has no padding around the picture, unlike a sheet, where x starts at 2 or
  // more.
  EXPECT_EQ(index["pictures"]["backdrop"]["x"], 0);
}

TEST_F(AtlasPackerProgram, ScalesAPageDownWhenItsPicturesDoNotFit) {
  std::ofstream(root / "manifest.json") << R"({"pictures": {"a": {"width": 200, "height": 200},
      "b": {"width": 200, "height": 200}, "big": {"width": 700, "height": 700}}})";
  WriteSolid("a", 200, 200, 255, 255, 255);
  WriteSolid("b", 200, 200, 0, 255, 0);
  WriteSolid("big", 700, 700, 0, 0, 255);
  // Either 200 picture would fit in 256 alone, but the two together need 2 + 200 + 2 + 200 + 2 =
  // 406 along one axis, so the page has to shrink.
  ASSERT_EQ(Run("--max-size 256"), 0) << Errors();
  std::ifstream in(root / "atlas.json");
  const nlohmann::json index = nlohmann::json::parse(in);
  EXPECT_LE(index["textures"][0]["width"].get<int>(), 256);
  for (const char* name : {"a", "b"}) {
    // Only "smaller than before" is required, which leaves the packer free in how it picks the
    // scale; the source size must still be the manifest's.
    EXPECT_LT(index["pictures"][name]["width"].get<int>(), 200) << name;
    EXPECT_EQ(index["pictures"][name]["sourceWidth"].get<int>(), 200) << name;
  }
  // A picture alone over the maximum is brought down to it.
  EXPECT_EQ(index["pictures"]["big"]["width"].get<int>(), 256);
  EXPECT_EQ(index["pictures"]["big"]["sourceWidth"].get<int>(), 700);
}

TEST_F(AtlasPackerProgram, RefusesABrokenManifest) {
  std::ofstream(root / "manifest.json") << R"({"pictures": {"a": {"width": 0, "height": 10}}})";
  EXPECT_NE(Run(), 0);
  std::ofstream(root / "manifest.json") << "{";
  EXPECT_NE(Run(), 0);
  // Checked once for both runs: the folder started empty, so a sheet written by either would still
  // be here.
  EXPECT_FALSE(fs::exists(root / "atlas.png"));
}

// The game's own atlas, when the art's manifest is there: every picture it lists is in a texture, apart.
TEST(GameAtlas, HoldsEveryPictureOfTheManifest) {
  const fs::path manifestPath = fs::path(BRINEWICK_SOURCE_DIR) / "assets/art/manifest.json";
  if (!fs::exists(manifestPath)) GTEST_SKIP() << "no art manifest yet";
  std::ifstream manifestIn(manifestPath);
  const nlohmann::json manifest = nlohmann::json::parse(manifestIn);
  std::ifstream in(fs::path(BRINEWICK_ATLAS_DIR) / "atlas.json");
  ASSERT_TRUE(in) << "the build packs the atlas before the tests";
  const nlohmann::json index = nlohmann::json::parse(in);
  // Each placement is kept with its texture's index, since equal coordinates in different textures
  // do not clash.
  std::vector<std::pair<Placement, std::size_t>> placed;
  for (const auto& [name, size] : manifest["pictures"].items()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(index["pictures"].contains(name));
    const auto& entry = index["pictures"][name];
    // Compared with the manifest as it is now, so an atlas packed before a picture's size changed
    // fails here.
    EXPECT_EQ(entry["sourceWidth"], size["width"]);
    EXPECT_EQ(entry["sourceHeight"], size["height"]);
    const Placement at{entry["x"], entry["y"], entry["width"], entry["height"]};
    const auto texture = entry["texture"].get<std::size_t>();
    // Stops the test before the lookups below, because indexing a const JSON array past its end is
    // undefined.
    ASSERT_LT(texture, index["textures"].size());
    EXPECT_LE(at.x + at.width, index["textures"][texture]["width"].get<int>());
    EXPECT_LE(at.y + at.height, index["textures"][texture]["height"].get<int>());
    // Big pictures are sharp: at their full size.
    if (std::max(size["width"].get<int>(), size["height"].get<int>()) > 512) {
      EXPECT_EQ(at.width, size["width"]);
    }
    for (const auto& [other, otherTexture] : placed) EXPECT_FALSE(texture == otherTexture && Overlap(at, other, 0));
    placed.emplace_back(at, texture);
  }
}

}  // namespace
