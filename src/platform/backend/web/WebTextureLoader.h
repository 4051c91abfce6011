#pragma once

#include "platform/render/TextureLoader.h"

namespace engine {

// Textures the browser decodes: the texture is made at the size the file's header gives, and the file's
// bytes, from the in-memory file system, go to createImageBitmap and from there straight into it, the
// bytes exact (no premultiplying, no colour conversion: the art is premultiplied when it is packed).
// The decoding takes some frames; the texture is COMING until it is done. The sink must be the WebGL one:
// its textures' ids are the GL library's names.
class WebTextureLoader final : public TextureLoader {
 public:
  explicit WebTextureLoader(RenderSink& sink) : sink_(sink) {}

  TextureId Make(const std::filesystem::path& file, const TextureShape& shape) override;
  TextureArrival Arrival(TextureId texture) override;

 private:
  RenderSink& sink_;
};

}  // namespace engine
