#pragma once

#include <filesystem>
#include <vector>

#include "platform/render/RenderSink.h"
#include "platform/render/TextureLoader.h"

namespace engine {

// Pictures read from PNG files while the game runs (a screenshot shown in the share sheet): each is made
// into a texture (TextureLoader) the first time it is drawn, made again once its file has been written
// since, and given back at the end of a frame that did not draw it.
class PictureFiles {
 public:
  PictureFiles(RenderSink& sink, TextureLoader& loader) : sink_(sink), loader_(loader) {}
  ~PictureFiles();
  PictureFiles(const PictureFiles&) = delete;
  PictureFiles& operator=(const PictureFiles&) = delete;

  // The sink's texture for the file; 0 while its texels are on their way, or when it cannot be read
  // (logged once until the file changes).
  TextureId Use(const std::filesystem::path& file);
  // Ends a frame: gives back what it did not draw.
  void EndFrame();

 private:
  struct Entry {
    std::filesystem::path file;
    std::filesystem::file_time_type written;
    TextureId id = 0;
    bool coming = false;
    bool used = false;
  };
  // The entry's texture once its texels are there.
  TextureId Arrived(Entry& entry);

  RenderSink& sink_;
  TextureLoader& loader_;
  std::vector<Entry> entries_;
};

}  // namespace engine
