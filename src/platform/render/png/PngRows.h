#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Pixmap.h"

namespace engine {

// A PNG file read as RGBA8 a strip of rows at a time through libpng, whatever its colour type and depth
// (16-bit channels keep their high byte, as every reader of ours always has); interlaced files are not
// read. Only the strip asked for is ever decoded into memory.
class PngRows {
 public:
  // Opens the file and reads its header; Error() says why when it cannot.
  explicit PngRows(const std::filesystem::path& file);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // Empty while the file reads well; once set, nothing more is read.
  const std::string& Error() const { return error_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The rows already read.
  int RowsRead() const { return rowsRead_; }

  // Decodes the next rows, as many as `count` while any are left, into `strip` (Width() wide); false,
  // with Error(), when the file ends early or is damaged, or no rows are left.
  bool Next(int count, Pixmap& strip);

 private:
  struct Decoder;
  void Fail(const char* why);

  std::unique_ptr<Decoder> decoder_;  // the file and libpng's state
  std::string error_;
  int width_ = 0;
  int height_ = 0;
  int rowsRead_ = 0;
};

}  // namespace engine
