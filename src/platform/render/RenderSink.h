#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/render/Pixmap.h"
#include "platform/render/SpriteVertex.h"

namespace engine {

// A texture a sink holds; 0 is none.
using TextureId = std::uint32_t;

// Where batches go: the GPU (GlesRenderSink) or, in tests and benchmarks, a recorder.
class RenderSink {
 public:
  virtual ~RenderSink() = default;
  // Makes a texture of width x height premultiplied RGBA8 texels, undefined until UpdateTexture sends
  // them. An opaque one (alpha 255 throughout) may be drawn without blending. 0 on failure.
  virtual TextureId CreateTexture(int width, int height, bool opaque) = 0;
  virtual void DeleteTexture(TextureId texture) = 0;
  // Replaces the texels of a texture from (x, y) with the pixels, which lie inside it; the sink keeps no
  // reference to them.
  virtual void UpdateTexture(TextureId texture, int x, int y, const Pixmap& pixels) = 0;
  // Starts a frame on a screen of the given pixels: clears it to black.
  virtual void BeginFrame(int width, int height) = 0;
  // One draw call: indexed triangles over one texture.
  virtual void Draw(TextureId texture, const SpriteVertex* vertices, std::size_t vertexCount,
                    const std::uint16_t* indices, std::size_t indexCount) = 0;
  // The drawn screen as RGBA8, top row first; false when the sink cannot read back.
  virtual bool ReadPixels(Pixmap& out) = 0;
};

}  // namespace engine
