#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/RenderSink.h"

namespace engine {

// What a texture made from a file is to be: its size (0 x 0: whatever the file's is), whether it is
// drawn without blending, and whether its file's colours still need multiplying by alpha.
struct TextureShape {
  int width = 0;
  int height = 0;
  bool opaque = false;
  bool premultiply = false;
};

enum class TextureArrival { COMING, THERE, FAILED };

// Makes a sink's textures straight from PNG files, never holding a whole decoded picture: the desktop
// and headless builds decode a strip of rows at a time (png/PngTextureLoader), the web build has the
// browser decode the file (backend/web/WebTextureLoader), which takes some frames.
class TextureLoader {
 public:
  // This build's loader for the sink.
  static std::unique_ptr<TextureLoader> For(RenderSink& sink);

  virtual ~TextureLoader() = default;

  // Makes the texture of a file; its texels may still be on their way (Arrival). 0 (logged) when the
  // file is not a PNG of the shape's size.
  virtual TextureId Make(const std::filesystem::path& file, const TextureShape& shape) = 0;
  // Whether the texels of a texture Make gave are all there. One whose file turned out damaged is given
  // back to the sink (logged) and FAILED.
  virtual TextureArrival Arrival(TextureId texture) = 0;

 protected:
  // Whether a file of width x height may make the shape; logs why not.
  static bool Fits(const std::filesystem::path& file, int width, int height, const TextureShape& shape);
};

}  // namespace engine
