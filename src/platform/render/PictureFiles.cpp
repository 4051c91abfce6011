/*
 * Keeps one texture per file and checks the file's write time at each use. Use marks the entry,
 * and Arrived withholds its id until the texels are there. EndFrame then drops the entries left
 * unmarked, so it has to come after the frame's uses.
 */
#include "platform/render/PictureFiles.h"

#include <algorithm>
#include <system_error>

namespace engine {

PictureFiles::~PictureFiles() {
  for (const Entry& entry : entries_) {
    if (entry.id != 0) sink_.DeleteTexture(entry.id);
  }
}

TextureId PictureFiles::Use(const std::filesystem::path& file) {
  std::error_code error;
  // With the error code this does not throw; a missing file gives the same minimum time at each
  // call, so its entry is not made again until the file appears.
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
  auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.file == file; });
  if (entry == entries_.end()) {
    entry = entries_.insert(entries_.end(), Entry{.file = file, .written = written});
  } else if (entry->written == written) {
    entry->used = true;
    return Arrived(*entry);  // unchanged: as made, or as unreadable as it was
  }
  if (entry->id != 0) sink_.DeleteTexture(entry->id);
  entry->written = written;
  entry->used = true;
  entry->id = loader_.Make(file, {.premultiply = true});  // which logs a failure
  entry->coming = entry->id != 0;
  return Arrived(*entry);
}

TextureId PictureFiles::Arrived(Entry& entry) {
  if (!entry.coming) return entry.id;
  const TextureArrival arrival = loader_.Arrival(entry.id);
  if (arrival == TextureArrival::COMING) return 0;
  entry.coming = false;
  // The id is no longer held here, so it is cleared to keep it from being deleted a second time.
  if (arrival == TextureArrival::FAILED) entry.id = 0;  // given back by the loader
  return entry.id;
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
