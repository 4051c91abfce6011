#pragma once

#include "platform/render/TextureLoader.h"

namespace engine {

// Textures sent as their files are decoded, STRIP_ROWS rows at a time: the sink makes the texture at its
// size, then gets each strip as an update, so no more than a strip of the picture is ever in memory.
// Every texture is there as soon as Make returns.
class PngTextureLoader final : public TextureLoader {
 public:
  static constexpr int STRIP_ROWS = 64;

  explicit PngTextureLoader(RenderSink& sink) : sink_(sink) {}

  TextureId Make(const std::filesystem::path& file, const TextureShape& shape) override;
  TextureArrival Arrival(TextureId) override { return TextureArrival::THERE; }

 private:
  RenderSink& sink_;
};

}  // namespace engine
