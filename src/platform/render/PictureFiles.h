#pragma once

#include <filesystem>
#include <vector>

#include "platform/render/RenderSink.h"

namespace engine {

// Pictures read from PNG files while the game runs (a screenshot shown in the share sheet): each is read
// and sent the first time it is drawn, read again once its file has been written since, and given back
// at the end of a frame that did not draw it.
class PictureFiles {
 public:
  explicit PictureFiles(RenderSink& sink) : sink_(sink) {}
  ~PictureFiles();
  PictureFiles(const PictureFiles&) = delete;
  PictureFiles& operator=(const PictureFiles&) = delete;

  // The sink's texture for the file; 0 when it cannot be read (logged once until the file changes).
  TextureId Use(const std::filesystem::path& file);
  // Ends a frame: gives back what it did not draw.
  void EndFrame();

 private:
  struct Entry {
    std::filesystem::path file;
    std::filesystem::file_time_type written;
    TextureId id = 0;
    bool used = false;
  };

  RenderSink& sink_;
  std::vector<Entry> entries_;
};

}  // namespace engine
