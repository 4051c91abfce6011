#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderSink.h"
#include "platform/render/SpriteVertex.h"

namespace engine {

// Gathers quads and fans over one texture at a time into a few large draw calls: a change of texture
// sends what is gathered. Its buffers are sized once; a frame that outgrows them is sent in several draws
// instead of reallocating.
class SpriteBatch {
 public:
  static constexpr std::size_t MAX_VERTICES = 16384;  // 16-bit indices, as GLES 2 and WebGL 1 require

  explicit SpriteBatch(RenderSink& sink);

  // The texture the geometry added from now on is drawn with.
  void SetTexture(TextureId texture);
  // Corners counter-clockwise from the bottom left.
  void AddQuad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c, const SpriteVertex& d);
  // A fan of triangles around vertices[0] over the others in order; at most MAX_FAN vertices.
  static constexpr std::size_t MAX_FAN = 8;
  void AddFan(const SpriteVertex* vertices, std::size_t count);
  // Sends what is gathered as one draw call (nothing when empty).
  void Flush();

  // Draw calls sent since the last reset.
  int DrawCalls() const { return drawCalls_; }
  void ResetDrawCalls() { drawCalls_ = 0; }

 private:
  void Reserve(std::size_t vertexCount);

  RenderSink& sink_;
  std::vector<SpriteVertex> vertices_;
  std::vector<std::uint16_t> indices_;
  TextureId texture_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine
