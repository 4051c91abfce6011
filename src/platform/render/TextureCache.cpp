/*
 * Keeps one entry per atlas texture and moves it between absent, coming, there and unreadable. Use
 * drives this: it stamps the entry, has Make create a missing texture, and lets Arrived settle
 * whether its texels can be drawn. EndFrame advances the frame count those stamps are compared
 * with, so it must run once per frame. The byte counts follow each creation and release.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {

// The sink, loader and atlas are held by reference and must outlive the cache.
TextureCache::TextureCache(RenderSink& sink, TextureLoader& loader, const TextureAtlas& atlas, LazyFiles* files)
    : sink_(sink), loader_(loader), atlas_(atlas), files_(files), entries_(atlas.Textures().size()) {
  Make(TextureAtlas::PAGE);
}

TextureCache::~TextureCache() {
  for (const Entry& entry : entries_) {
    if (entry.id != 0) sink_.DeleteTexture(entry.id);
  }
}

// Four bytes per texel, so 1024x512 takes 2,097,152; widening first keeps the product out of int
// range limits.
std::size_t TextureCache::BytesOf(const AtlasTexture& texture) {
  return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
}

bool TextureCache::Make(std::size_t texture) {
  const AtlasTexture& shape = atlas_.Textures()[texture];
  Entry& entry = entries_[texture];
  // The font-only page has no file: what the game fills of it is all it holds.
  entry.id = shape.file.empty() ? sink_.CreateTexture(shape.width, shape.height, false)
                                : loader_.Make(atlas_.FileOf(static_cast<int>(texture)),
                                               {.width = shape.width, .height = shape.height, .opaque = shape.opaque});
  if (entry.id == 0) {
    Unreadable(texture);
    return texture == TextureAtlas::PAGE && MakeBlankPage();
  }
  // A texture made from a file counts as coming until the loader's Arrival says otherwise, even if
  // its texels are there already.
  entry.coming = !shape.file.empty();
  bytes_ += BytesOf(shape);
  peakBytes_ = std::max(peakBytes_, bytes_);
  return true;
}

TextureId TextureCache::Arrived(std::size_t texture) {
  Entry& entry = entries_[texture];
  if (!entry.coming) return entry.id;
  switch (loader_.Arrival(entry.id)) {
    case TextureArrival::COMING:
      return 0;
    case TextureArrival::THERE:
      entry.coming = false;
      return entry.id;
    case TextureArrival::FAILED:
      break;
  }
  // With the id cleared, neither EndFrame nor the destructor deletes the texture a second time.
  entry.id = 0;  // the loader has given it back
  entry.coming = false;
  // Make counted these bytes when the texture was created.
  bytes_ -= BytesOf(atlas_.Textures()[texture]);
  Unreadable(texture);
  return texture == TextureAtlas::PAGE && MakeBlankPage() ? entry.id : 0;
}

bool TextureCache::MakeBlankPage() {
  // The font is baked into the page: without the page's pictures the labels still read.
  const AtlasTexture& shape = atlas_.Textures()[TextureAtlas::PAGE];
  Entry& page = entries_[TextureAtlas::PAGE];
  page.id = sink_.CreateTexture(shape.width, shape.height, false);
  if (page.id == 0) return false;
  // Unreadable has just marked the page; left set, the mark would make Use refuse the blank page
  // too.
  page.unreadable = false;
  bytes_ += BytesOf(shape);
  peakBytes_ = std::max(peakBytes_, bytes_);
  return true;
}

void TextureCache::Unreadable(std::size_t texture) {
  entries_[texture].unreadable = true;  // said once; its pictures are not drawn
  Log::Error("the atlas texture " + atlas_.Textures()[texture].file + " cannot be drawn");
}

TextureId TextureCache::Use(int texture) {
  if (texture < 0 || texture >= static_cast<int>(entries_.size())) return 0;
  const auto index = static_cast<std::size_t>(texture);
  Entry& entry = entries_[index];
  // Stamped before the early returns, so a texture still on its way does not go idle while it is
  // being asked for.
  entry.lastUsed = frame_;
  if (entry.unreadable) return 0;
  if (entry.id == 0) {
    // Nothing is made or marked yet, so a later Use simply tries again.
    if (files_ && !files_->Ready(atlas_.FileOf(texture))) {
      waiting_ = true;
      return 0;
    }
    if (!Make(index)) return 0;
  }
  const TextureId id = Arrived(index);
  // Arrived gives 0 both for coming and for failed; the flag tells them apart, since a failure
  // clears it.
  if (id == 0 && entry.coming) waiting_ = true;
  return id;
}

bool TextureCache::PageArrived() { return Arrived(TextureAtlas::PAGE) != 0; }

void TextureCache::UpdatePage(int x, int y, const Pixmap& pixels) {
  sink_.UpdateTexture(entries_[TextureAtlas::PAGE].id, x, y, pixels);
}

void TextureCache::EndFrame() {
  ++frame_;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    // A texture last used in frame 10 stays through 60 undrawn frames and goes when the count
    // reaches 71.
    if (i == TextureAtlas::PAGE || entry.id == 0 || frame_ - entry.lastUsed <= IDLE_FRAMES) continue;
    sink_.DeleteTexture(entry.id);
    entry.id = 0;
    entry.coming = false;
    bytes_ -= BytesOf(atlas_.Textures()[i]);
  }
}

}  // namespace engine
