/*
 * Decodes a PNG through libpng in strips, turning libpng's jumps on error into plain return
 * values. The constructor opens the file and has ReadHeader set up the conversion to RGBA8; Next
 * then pulls rows in order until the height is reached. A failure goes through Fail, which records
 * the reason and drops the decoder, and a missing decoder is what stops later reads. PngFile::Read
 * uses the same path to take a whole picture as one strip.
 */
#include "platform/render/png/PngRows.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/PngFile.h"

namespace engine {
namespace {

// Shared by the buffer and by OnError, which sees only a bare pointer to it; longer messages are
// cut.
constexpr std::size_t MESSAGE_SIZE = 200;

}  // namespace

struct PngRows::Decoder {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[MESSAGE_SIZE] = {};  // libpng's last error

  ~Decoder() {
    // The info struct may be missing when its creation failed. libpng goes first, since it reads
    // from the file closed next.
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
  }
};

namespace {

// libpng requires its error handler not to return, so this jumps to the latest setjmp.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  std::snprintf(static_cast<char*>(png_get_error_ptr(png)), MESSAGE_SIZE, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // a damaged side chunk is no reason to stop

// libpng reports a damaged file by jumping back into these two; nothing with a destructor lives in the
// frames it jumps over.
bool ReadHeader(png_structp png, png_infop info) {
  // setjmp gives 0 when first called and nonzero when OnError jumps back, so each function that
  // can fail sets its own return point.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_error(png, "interlaced PNGs are not read");
  png_set_expand(png);  // palettes, grey under 8 bits and transparency chunks to 8-bit channels and alpha
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // Pictures without alpha get 255 in a fourth channel; those that have alpha are left as they
  // are.
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // Applies the conversions to the info struct, so the row size checked by the constructor is that
  // of the converted rows.
  png_read_update_info(png, info);
  return true;
}

bool ReadRows(png_structp png, png_bytepp rows, png_uint_32 count) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_rows(png, rows, nullptr, count);
  return true;
}

}  // namespace

PngRows::PngRows(const std::filesystem::path& file) : decoder_(std::make_unique<Decoder>()) {
  Decoder& d = *decoder_;
  d.file = std::fopen(file.c_str(), "rb");
  if (!d.file) {
    Fail("the file cannot be opened");
    return;
  }
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, d.message, OnError, OnWarning);
  d.info = d.png ? png_create_info_struct(d.png) : nullptr;
  if (!d.info) {
    Fail("out of memory");
    return;
  }
  png_init_io(d.png, d.file);
  if (!ReadHeader(d.png, d.info)) {
    Fail(d.message);
    return;
  }
  width_ = static_cast<int>(png_get_image_width(d.png, d.info));
  height_ = static_cast<int>(png_get_image_height(d.png, d.info));
  if (png_get_rowbytes(d.png, d.info) != static_cast<std::size_t>(width_) * 4) Fail("its rows do not read as RGBA8");
}

PngRows::~PngRows() = default;

// The text is copied before the decoder goes, because `why` may point into the decoder's own
// message buffer.
void PngRows::Fail(const char* why) {
  error_ = why;
  decoder_.reset();  // the file is closed at once
}

bool PngRows::Next(int count, Pixmap& strip) {
  if (!decoder_ || rowsRead_ >= height_ || count <= 0) return false;
  // The last strip may be shorter: 100 rows read 32 at a time come as 32, 32, 32 and 4.
  const int rows = std::min(count, height_ - rowsRead_);
  strip.width = width_;
  strip.height = rows;
  strip.pixels.resize(static_cast<std::size_t>(width_) * rows * 4);
  std::vector<png_bytep> starts(static_cast<std::size_t>(rows));
  // Row addresses are taken after the resize, which may move the buffer.
  for (int row = 0; row < rows; ++row) starts[static_cast<std::size_t>(row)] = strip.At(0, row);
  // `starts` lives in this frame, not in ReadRows, so a jump on error does not skip its
  // destructor.
  if (!ReadRows(decoder_->png, starts.data(), static_cast<png_uint_32>(rows))) {
    Fail(decoder_->message);
    return false;
  }
  rowsRead_ += rows;
  return true;
}

std::optional<Pixmap> PngFile::Read(const std::filesystem::path& path) {
  PngRows rows(path);
  Pixmap pixmap;
  // The error is tested first, since the height means nothing when the header could not be read.
  if (rows.Error().empty() && rows.Next(rows.Height(), pixmap)) return pixmap;
  Log::Error("cannot read the picture " + path.string() + ": " + rows.Error());
  return std::nullopt;
}

}  // namespace engine
