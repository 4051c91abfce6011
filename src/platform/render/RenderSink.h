#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/render/Pixmap.h"
#include "platform/render/SpriteVertex.h"

namespace engine {

// Where batches go: the GPU (GlesRenderSink) or, in tests and benchmarks, a recorder.
class RenderSink {
 public:
  virtual ~RenderSink() = default;
  // The atlas page, premultiplied; sent once, before the first frame.
  virtual void UploadPage(const Pixmap& page) = 0;
  // Starts a frame on a screen of the given pixels: clears it to black.
  virtual void BeginFrame(int width, int height) = 0;
  // One draw call: indexed triangles over the page.
  virtual void Draw(const SpriteVertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                    std::size_t indexCount) = 0;
  // The drawn screen as RGBA8, top row first; false when the sink cannot read back.
  virtual bool ReadPixels(Pixmap& out) = 0;
};

}  // namespace engine
