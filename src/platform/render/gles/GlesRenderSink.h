#pragma once

#include <GLES2/gl2.h>

#include <unordered_set>

#include "platform/render/RenderSink.h"

namespace engine {

// The batches on OpenGL ES 2 (and so WebGL 1): one shader, one streamed vertex and index buffer, a
// texture bound per draw call. Needs a current context; the game area is a viewport of the drawable (letterboxing).
// A draw of a texture made opaque, untinted by alpha, goes without blending: a software renderer then
// writes the pixels without reading them back (the backgrounds are most of the screen). On the web, a
// texture's id is its WebGL name in the GL library's table (WebTextureLoader uploads to it).
class GlesRenderSink : public RenderSink {
 public:
  GlesRenderSink();
  ~GlesRenderSink() override;
  GlesRenderSink(const GlesRenderSink&) = delete;
  GlesRenderSink& operator=(const GlesRenderSink&) = delete;

  // The drawable's size and where the game area lies in it (pixels, origin bottom left).
  void SetViewport(int drawableWidth, int drawableHeight, int x, int y, int width, int height);

  TextureId CreateTexture(int width, int height, bool opaque) override;
  void DeleteTexture(TextureId texture) override;
  void UpdateTexture(TextureId texture, int x, int y, const Pixmap& pixels) override;
  void BeginFrame(int width, int height) override;
  void Draw(TextureId texture, const SpriteVertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
            std::size_t indexCount) override;
  bool ReadPixels(Pixmap& out) override;

 private:
  // Turns blending on or off when the draw needs the other.
  void Blend(bool on);

  std::unordered_set<GLuint> opaque_;  // textures made opaque
  bool blending_ = true;
  GLuint program_ = 0;
  GLuint bound_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLint screenUniform_ = -1;
  GLint positionAttribute_ = -1;
  GLint uvAttribute_ = -1;
  GLint colorAttribute_ = -1;
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  int areaX_ = 0;
  int areaY_ = 0;
  int areaWidth_ = 1;
  int areaHeight_ = 1;
};

}  // namespace engine
