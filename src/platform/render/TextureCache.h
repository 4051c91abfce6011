#pragma once

#include <cstddef>
#include <vector>

#include "platform/files/LazyFiles.h"
#include "platform/render/RenderSink.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureLoader.h"

namespace engine {

// The atlas's textures on a sink, each made straight from its file (TextureLoader). The page is made at
// once and kept; any other texture (a scene's page, a background, a panel) is made the first time it is
// drawn, and given back once it has gone undrawn for IDLE_FRAMES frames: when its scene has ended, or its
// picture has faded out or closed. No pixels stay on the CPU. A texture whose file is still on its way
// (LazyFiles) or whose texels are (the web's decoder) is left out of the frames until it has arrived.
class TextureCache {
 public:
  static constexpr int IDLE_FRAMES = 60;  // a second at 60 Hz

  // Makes the atlas's page. `files` may be null: every file is there.
  TextureCache(RenderSink& sink, TextureLoader& loader, const TextureAtlas& atlas, LazyFiles* files = nullptr);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sink's texture for one of the atlas's, made now if it is not there; 0 when it cannot be read
  // (logged once) or has not arrived yet.
  TextureId Use(int texture);
  // Whether a Use since the last ClearWaiting found its texture still on its way (its file or texels),
  // as opposed to there or never to be drawn.
  bool Waiting() const { return waiting_; }
  void ClearWaiting() { waiting_ = false; }
  // Whether the page's own texels are there, so that what the game fills of it may be sent over them.
  bool PageArrived();
  // Replaces part of the page on the sink, from (x, y).
  void UpdatePage(int x, int y, const Pixmap& pixels);
  // Ends a frame: gives back what has gone unused for too long.
  void EndFrame();

  // Bytes of texture memory the sink holds now, and the most it has held.
  std::size_t Bytes() const { return bytes_; }
  std::size_t PeakBytes() const { return peakBytes_; }

 private:
  struct Entry {
    TextureId id = 0;
    long lastUsed = 0;
    bool coming = false;  // made, its texels on their way
    bool unreadable = false;
  };
  static std::size_t BytesOf(const AtlasTexture& texture);
  // Makes the texture on the sink; false (logged once) when it cannot be.
  bool Make(std::size_t texture);
  // The entry's texture once its texels are there; 0 before, or when they never will be (logged once).
  TextureId Arrived(std::size_t texture);
  void Unreadable(std::size_t texture);
  // In place of a page whose file cannot be drawn: an empty one, for the font.
  bool MakeBlankPage();

  RenderSink& sink_;
  TextureLoader& loader_;
  const TextureAtlas& atlas_;
  LazyFiles* files_;
  std::vector<Entry> entries_;
  long frame_ = 0;
  bool waiting_ = false;
  std::size_t bytes_ = 0;
  std::size_t peakBytes_ = 0;
};

}  // namespace engine
