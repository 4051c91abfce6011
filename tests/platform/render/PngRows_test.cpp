// The strip decoder against stb_image (the reader the game used before, and the reference here).

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/png/PngRows.h"
#include "platform/render/png/PngTextureLoader.h"
#include "support/LogSearch.h"
#include "support/RecordingSink.h"
#include "support/ScratchFolder.h"

// The reference decoder; Renderer_test's stbi_info comes from here too.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;
using engine::Pixmap;

// One layout for WritePng to produce. The colour type, bit depth and interlace value go to libpng
// as they are, while channels only sizes the rows, so it has to agree with the colour type: 4 for
// RGB with alpha, 1 for a palette index.
struct Kind {
  const char* what;
  int colorType;
  int bitDepth;
  int channels;  // samples a pixel
  bool transparency = false;  // a tRNS chunk
  int interlace = PNG_INTERLACE_NONE;
};

// A width x height PNG of the kind whose samples follow a pattern with no two rows alike, written by libpng.
void WritePng(const fs::path& path, const Kind& kind, int width, int height) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette(256);
  std::vector<png_byte> alphas(256);
  for (int i = 0; i < 256; ++i) {
    palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 3)};
    // The cast wraps past 255, so the alphas jump about rather than rise: entry 51 gets 255 and
    // entry 52 gets 260 - 256 = 4.
    alphas[i] = static_cast<png_byte>(i * 5);
  }
  png_color_16 transparent{};
  transparent.gray = 7;
  transparent.red = 1;
  transparent.green = 2;
  transparent.blue = 3;
  if (kind.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), 256);
  if (kind.transparency) {
    // A palette carries one alpha per entry, hence the 256. The other colour types carry a single
    // colour key instead, so their alpha count is 0 and libpng takes the key from transparent.
    png_set_tRNS(png, info, alphas.data(), kind.colorType == PNG_COLOR_TYPE_PALETTE ? 256 : 0, &transparent);
  }
  png_write_info(png, info);
  // Bits are rounded up to whole bytes, since samples narrower than a byte are packed. A row of 37
  // grey pixels at 2 bits is 74 bits, so (74 + 7) / 8 = 10 bytes, the last holding one pixel.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * kind.channels * kind.bitDepth + 7) / 8;
  std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(rowBytes));
  std::vector<png_bytep> starts;
  for (int y = 0; y < height; ++y) {
    for (std::size_t i = 0; i < rowBytes; ++i) rows[y][i] = static_cast<png_byte>(i * 29 + y * 13 + (i * y) % 7);
    // The pointers lead into rows, which was given its full height above and does not grow here,
    // so they stay good until png_write_image has read them.
    starts.push_back(rows[y].data());
  }
  // Takes the whole picture at once because an interlaced one is written in several passes over
  // the same rows; libpng runs those passes itself.
  png_write_image(png, starts.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

// The file as stb_image reads it, RGBA8.
Pixmap Reference(const fs::path& path) {
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, so the result compares
  // directly with RGBA strips. A failed load gives null and leaves the pixmap's pixels empty.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  Pixmap pixmap{width, height, {}};
  if (data) pixmap.pixels.assign(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  return pixmap;
}

// Gives each test its own folder and an empty log. The log is shared by the whole process, so the
// tests that count errors depend on it being cleared.
class PngStrips : public ::testing::Test {
 protected:
  PngStrips() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
  }
  testsupport::ScratchFolder folder;
};

// Every colour type and depth, read seven rows at a time from a picture of odd size, comes out as the
// whole decode does, byte for byte.
TEST_F(PngStrips, ReadInPiecesAsTheWholeDecodeReadsThem) {
  const Kind kinds[] = {
      {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, 4},
      {"RGB 8", PNG_COLOR_TYPE_RGB, 8, 3},
      {"RGB 8, one colour transparent", PNG_COLOR_TYPE_RGB, 8, 3, true},
      {"grey 8", PNG_COLOR_TYPE_GRAY, 8, 1},
      {"grey 2", PNG_COLOR_TYPE_GRAY, 2, 1},
      {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2},
      {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, 1, true},
      {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16, 4},
  };
  constexpr int WIDTH = 37;
  constexpr int HEIGHT = 23;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    const fs::path file = folder.Path() / "picture.png";
    WritePng(file, kind, WIDTH, HEIGHT);
    const Pixmap whole = Reference(file);
    // Stops here if the reference could not read the file, since comparing against an empty
    // picture would say nothing about the strips.
    ASSERT_EQ(whole.width, WIDTH);

    engine::PngRows rows(file);
    ASSERT_EQ(rows.Error(), "");
    EXPECT_EQ(rows.Width(), WIDTH);
    EXPECT_EQ(rows.Height(), HEIGHT);
    std::vector<std::uint8_t> read;
    std::vector<int> heights;
    Pixmap strip;
    // The same strip is filled again by each call, so its rows are copied out before the next one.
    while (rows.Next(7, strip)) {
      EXPECT_EQ(strip.width, WIDTH);
      heights.push_back(strip.height);
      read.insert(read.end(), strip.pixels.begin(), strip.pixels.end());
    }
    // 23 rows in sevens are three full strips, 21 rows, and a last one of 2.
    EXPECT_EQ(heights, (std::vector<int>{7, 7, 7, 2}));
    // Next returns false after a failure as well as at the end, so the error is looked at again to
    // tell a finished picture from a broken one.
    EXPECT_EQ(rows.Error(), "");
    EXPECT_EQ(read, whole.pixels);
  }
}

// The loader makes the texture at the file's size and sends it in strips from the top; what the sink
// gets is the picture, premultiplied when asked.
TEST_F(PngStrips, TheLoaderSendsTheFileInStripsOfRows) {
  const fs::path file = folder.Path() / "picture.png";
  constexpr int WIDTH = 5;
  // Two full strips and 22 rows more, so that the last of the three strips is a short one.
  constexpr int HEIGHT = engine::PngTextureLoader::STRIP_ROWS * 2 + 22;
  WritePng(file, {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, 4}, WIDTH, HEIGHT);
  Pixmap expected = Reference(file);
  // The plain pass has to come first: the second pass premultiplies expected in place, and the
  // plain pixels are gone after that.
  for (const bool premultiply : {false, true}) {
    SCOPED_TRACE(premultiply);
    testsupport::RecordingSink sink;
    engine::PngTextureLoader loader(sink);
    const engine::TextureId texture = loader.Make(file, {.width = WIDTH, .height = HEIGHT, .premultiply = premultiply});
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(loader.Arrival(texture), engine::TextureArrival::THERE);
    EXPECT_EQ(sink.textures.at(texture), WIDTH);
    std::vector<std::uint8_t> sent;
    std::vector<int> starts;
    for (const auto& update : sink.updates) {
      EXPECT_EQ(update.texture, texture);
      starts.push_back(update.y);
      sent.insert(sent.end(), update.pixels.pixels.begin(), update.pixels.pixels.end());
    }
    const int strip = engine::PngTextureLoader::STRIP_ROWS;
    EXPECT_EQ(starts, (std::vector<int>{0, strip, strip * 2}));
    if (premultiply) {
      for (std::size_t i = 0; i < expected.pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
          // The division drops the fraction, and the loader has to do the same to match: 100 at
          // alpha 128 gives 12800 / 255 = 50.
          expected.pixels[i + c] = static_cast<std::uint8_t>(expected.pixels[i + c] * expected.pixels[i + 3] / 255);
        }
      }
    }
    EXPECT_EQ(sent, expected.pixels);
  }
}

// A file that cannot be read whole makes no texture, whatever was sent of it, and says so once.
TEST_F(PngStrips, ADamagedFileMakesNoTextureAndIsLoggedOnce) {
  const fs::path good = folder.Path() / "good.png";
  WritePng(good, {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, 4}, 40, 200);
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t idat = bytes.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  std::string flipped = bytes;
  // Counted from the chunk's name, 40 bytes on is well inside the compressed pixels. Inverting 20
  // bytes there leaves the header and the file's length as they were.
  for (std::size_t i = idat + 40; i < idat + 60; ++i) flipped[i] = static_cast<char>(~flipped[i]);
  struct Case {
    const char* what;
    std::string contents;  // empty: no file at all
    int width;
    const char* said;
  };
  // The first 20 bytes end inside the header, just after the width: 8 of signature, 4 of length, 4
  // of chunk name and 4 of width. The last case has an intact file, 40 wide, asked for as 41.
  const Case cases[] = {
      {"cut short in its pixels", bytes.substr(0, bytes.size() / 2), 40, "cannot read the picture"},
      {"cut short in its header", bytes.substr(0, 20), 40, "cannot read the picture"},
      {"its pixels scrambled", flipped, 40, "cannot read the picture"},
      {"not a PNG", "GIF89a, or anything else", 40, "cannot read the picture"},
      {"missing", "", 40, "cannot read the picture"},
      {"not the size its index gives", bytes, 41, "its index gives"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Log::Clear();
    const fs::path file = folder.Path() / "picture.png";
    // Removed first because the cases share one name; otherwise the missing case would find the
    // file of the case before it.
    fs::remove(file);
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the loader opens it.
    if (!c.contents.empty()) std::ofstream(file, std::ios::binary) << c.contents;
    testsupport::RecordingSink sink;
    engine::PngTextureLoader loader(sink);
    EXPECT_EQ(loader.Make(file, {.width = c.width, .height = 200}), 0u);
    // A file damaged halfway may already have had a texture made and strips sent, so the loader
    // must give that texture back as well as return 0.
    EXPECT_TRUE(sink.textures.empty());
    EXPECT_EQ(testsupport::LogSearch::ErrorCount(), 1u);
    EXPECT_TRUE(testsupport::LogSearch::ErrorContaining(c.said));
  }
}

// The refusal comes from the constructor, before any row is asked for, and Next then gives
// nothing.
TEST_F(PngStrips, AnInterlacedFileIsRefusedAsSuch) {
  const fs::path file = folder.Path() / "picture.png";
  WritePng(file, {"RGBA 8, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, 4, false, PNG_INTERLACE_ADAM7}, 9, 9);
  engine::PngRows rows(file);
  EXPECT_EQ(rows.Error(), "interlaced PNGs are not read");
  Pixmap strip;
  EXPECT_FALSE(rows.Next(9, strip));
}

}  // namespace
