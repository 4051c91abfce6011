#pragma once

#include <memory>

#include "platform/render/FrameComposer.h"
#include "platform/render/RenderSink.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TextureCache.h"

namespace engine {

class Runtime;

// Whether the frame the runtime's scene would draw now has a picture still on its way: the frame is
// composed as it would be drawn, into a sink that draws nothing, so each of its textures is asked for
// (and those not there yet are fetched and made) without a pixel reaching the screen.
class PictureProbe {
 public:
  PictureProbe(FrameComposer& composer, TextureCache& textures) : composer_(composer), textures_(textures) {}

  bool Waiting(const Runtime& runtime);

 private:
  class NoScreen final : public RenderSink {
   public:
    TextureId CreateTexture(int, int, bool) override { return 0; }
    void DeleteTexture(TextureId) override {}
    void UpdateTexture(TextureId, int, int, const Pixmap&) override {}
    void BeginFrame(int, int) override {}
    void Draw(TextureId, const SpriteVertex*, std::size_t, const std::uint16_t*, std::size_t) override {}
    bool ReadPixels(Pixmap&) override { return false; }
  };

  FrameComposer& composer_;
  TextureCache& textures_;
  NoScreen screen_;
  std::unique_ptr<SpriteBatch> batch_;  // made when first wanted: most runs load few scenes
};

}  // namespace engine
