#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/BakedFont.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/PictureFiles.h"
#include "platform/render/PictureProbe.h"
#include "platform/render/RenderSink.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TextureLoader.h"

namespace engine {

class Runtime;

// Draws the runtime's scene each frame through a sink: the atlas's page (small pictures + baked font) is
// made from its file once and the font sent over its region as soon as the page's texels are there; the
// other textures are made when they are first drawn (TextureCache); every frame is composed into one
// batch, a draw call per change of texture. When the runtime's shown texts change (a new language), the
// font bakes their glyphs and that part of the page is sent again, before the frame.
class Renderer {
 public:
  // A missing atlas (logged) leaves only text and plain colour blocks; a missing font, no text. The
  // fallback font draws the letters the font lacks (Hangul). With `files`, textures other than the page
  // are drawn once their files have arrived.
  Renderer(RenderSink& sink, const std::filesystem::path& atlasFolder, const std::filesystem::path& fontFile,
           const std::filesystem::path& fallbackFontFile = {}, LazyFiles* files = nullptr);

  // Adds a draw hook that draws every frame of the runtime, after the hooks already there (the sound
  // mirror), and becomes the runtime's screen saver; both end with the renderer. A newly loaded scene
  // waits (the runtime's `waiting` hook) while a picture its frame draws is still on its way, and the
  // frames it waits are drawn black.
  void Install(Runtime& runtime);
  void DrawFrame(const Runtime& runtime);

  // Reads the drawn screen into a 24-bit PNG (any alpha the sink reads back is dropped).
  bool SaveScreenshot(const std::filesystem::path& path);

  // Draw calls of the last frame.
  int LastDrawCalls() const { return lastDrawCalls_; }
  // Texture memory the sink holds for the game, now and at the most so far.
  std::size_t TextureBytes() const { return textures_.Bytes(); }
  std::size_t PeakTextureBytes() const { return textures_.PeakBytes(); }
  // The font labels are drawn with, for measuring and breaking texts as they will be drawn.
  const BakedFont& Font() const { return font_; }

 private:
  // Sends what is left to send of the font's region, once the page's texels are there.
  void SendFont();

  RenderSink& sink_;
  std::unique_ptr<TextureLoader> loader_;
  TextureAtlas atlas_;
  BakedFont font_;
  TextureCache textures_;
  PictureFiles pictureFiles_;
  SpriteBatch batch_;
  FrameComposer composer_;
  PictureProbe probe_;
  Pixmap readBack_;
  int lastDrawCalls_ = 0;
  unsigned bakedTexts_ = 0;  // the version of the shown texts the font holds the glyphs of
  bool extraSent_ = false;   // whether the page holds the font's glyphs as last baked
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

}  // namespace engine
