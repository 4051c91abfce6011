/*
 * Keeps a sink texture for each picture file in use, in a list searched by path. Use marks an
 * entry as drawn and reads its file again only when the write time differs. EndFrame drops the
 * entries left unmarked and clears the other marks, so a picture must pass through Use in each
 * frame to keep its texture.
 */
#include "platform/render/PictureFiles.h"

#include <algorithm>
#include <system_error>

#include "platform/render/PngFile.h"

namespace engine {

PictureFiles::~PictureFiles() {
  for (const Entry& entry : entries_) {
    if (entry.id != 0) sink_.DeleteTexture(entry.id);
  }
}

TextureId PictureFiles::Use(const std::filesystem::path& file) {
  std::error_code error;
  // With an error code this does not throw: a missing file gives file_time_type::min(), so a file
  // that appears later counts as changed.
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
  auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.file == file; });
  if (entry == entries_.end()) {
    entry = entries_.insert(entries_.end(), Entry{.file = file, .written = written});
  } else if (entry->written == written) {
    entry->used = true;
    return entry->id;  // unchanged: as sent, or as unreadable as it was
  }
  if (entry->id != 0) sink_.DeleteTexture(entry->id);
  entry->written = written;
  entry->used = true;
  std::optional<Pixmap> pixels = PngFile::Read(file);  // which logs a failure
  if (!pixels) {
    entry->id = 0;
    return 0;
  }
  // Blending takes premultiplied colours, as the atlas's are.
  for (std::size_t i = 0; i + 3 < pixels->pixels.size(); i += 4) {
    // Integer maths, rounding down: a red of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
    const unsigned alpha = pixels->pixels[i + 3];
    for (std::size_t c = 0; c < 3; ++c) pixels->pixels[i + c] = static_cast<std::uint8_t>(pixels->pixels[i + c] * alpha / 255);
  }
  entry->id = sink_.CreateTexture(*pixels);
  return entry->id;
}

void PictureFiles::EndFrame() {
  std::erase_if(entries_, [this](Entry& entry) {
    if (entry.used) {
      entry.used = false;
      return false;
    }
    if (entry.id != 0) sink_.DeleteTexture(entry.id);
    return true;
  });
}

}  // namespace engine
