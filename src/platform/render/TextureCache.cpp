/*
 * Uploads atlas textures to the sink on demand and deletes those left idle, keeping a running byte
 * count. Use stamps an entry with the current frame number; EndFrame advances that number and
 * measures idleness against the stamps, so it has to run once per frame. The page entry is exempt
 * and goes only with the cache.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {

TextureCache::TextureCache(RenderSink& sink, const TextureAtlas& atlas, LazyFiles* files)
    : sink_(sink), atlas_(atlas), files_(files), entries_(atlas.Textures().size()) {
  entries_[TextureAtlas::PAGE].id = sink_.CreateTexture(atlas.Page());
  bytes_ = peakBytes_ = BytesOf(atlas.Textures()[TextureAtlas::PAGE]);
}

TextureCache::~TextureCache() {
  for (const Entry& entry : entries_) {
    if (entry.id != 0) sink_.DeleteTexture(entry.id);
  }
}

std::size_t TextureCache::BytesOf(const AtlasTexture& texture) {
  // Four bytes per pixel, widened before multiplying so that int cannot overflow: 1024 x 512 gives
  // 2097152.
  return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
}

TextureId TextureCache::Use(int texture) {
  if (texture < 0 || texture >= static_cast<int>(entries_.size())) return 0;
  Entry& entry = entries_[static_cast<std::size_t>(texture)];
  entry.lastUsed = frame_;
  if (entry.id != 0 || entry.unreadable) return entry.id;
  // A file still on its way leaves the entry unmarked, so a later call tries again.
  if (files_ && !files_->Ready(atlas_.FileOf(texture))) return 0;
  const std::optional<Pixmap> pixels = atlas_.ReadTexture(texture);
  entry.id = pixels ? sink_.CreateTexture(*pixels) : 0;
  if (entry.id == 0) {
    entry.unreadable = true;  // said once; its pictures are not drawn
    Log::Error("the atlas texture " + atlas_.Textures()[static_cast<std::size_t>(texture)].file + " cannot be drawn");
    return 0;
  }
  bytes_ += BytesOf(atlas_.Textures()[static_cast<std::size_t>(texture)]);
  peakBytes_ = std::max(peakBytes_, bytes_);
  return entry.id;
}

void TextureCache::UpdatePage(int x, int y, const Pixmap& pixels) {
  sink_.UpdateTexture(entries_[TextureAtlas::PAGE].id, x, y, pixels);
}

void TextureCache::EndFrame() {
  ++frame_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    // With a limit of 60, a texture last used in frame 100 survives when frame_ becomes 160 and
    // goes at 161.
    if (i == TextureAtlas::PAGE || entry.id == 0 || frame_ - entry.lastUsed <= IDLE_FRAMES) continue;
    sink_.DeleteTexture(entry.id);
    entry.id = 0;
    bytes_ -= BytesOf(atlas_.Textures()[i]);
  }
}

}  // namespace engine
