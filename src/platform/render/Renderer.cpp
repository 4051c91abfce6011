/*
 * Carries a frame from the runtime's texts and scene to the sink. Install hooks drawing, the wait
 * for pictures and screenshots into the runtime. DrawFrame bakes the font again if the texts
 * changed, sends what font texels are due, composes and flushes the batch, then lets both texture
 * stores end their frame. SendFont runs in the constructor and again each frame, as the page may
 * arrive only later.
 */
#include "platform/render/Renderer.h"

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/render/PngFile.h"

namespace engine {
namespace {

constexpr int FONT_ONLY_SIZE = 1024;

// The pictures, premultiplied for blending by the packer (the font is sent over its region of the page).
TextureAtlas LoadAtlas(const std::filesystem::path& folder) {
  std::optional<TextureAtlas> atlas = TextureAtlas::Load(folder);
  // An atlas that loads but has no font region is replaced too, pictures included, as the font
  // needs its place on the page.
  if (!atlas || !atlas->Find(TextureAtlas::FONT_REGION)) return TextureAtlas::FontOnly(FONT_ONLY_SIZE, FONT_ONLY_SIZE);
  return std::move(*atlas);
}

}  // namespace

Renderer::Renderer(RenderSink& sink, const std::filesystem::path& atlasFolder, const std::filesystem::path& fontFile,
                   const std::filesystem::path& fallbackFontFile, LazyFiles* files)
    : sink_(sink),
      loader_(TextureLoader::For(sink)),
      atlas_(LoadAtlas(atlasFolder)),
      font_(fontFile, atlas_, fallbackFontFile),
      textures_(sink, *loader_, atlas_, files),
      pictureFiles_(sink, *loader_),
      batch_(sink),
      composer_(atlas_, font_, textures_, pictureFiles_),
      probe_(composer_, textures_) {
  SendFont();
}

void Renderer::Install(Runtime& runtime) {
  runtime.Hooks().draw.Add({this, lifetime_}, [this, &runtime] { DrawFrame(runtime); });
  runtime.Hooks().waiting.Add({this, lifetime_}, [this, &runtime] { return probe_.Waiting(runtime); });
  runtime.Hooks().screen = {{this, lifetime_}, [this](const std::filesystem::path& path) { return SaveScreenshot(path); }};
}

void Renderer::DrawFrame(const Runtime& runtime) {
  // bakedTexts_ starts at 0, so texts still at version 0 are not baked here; a differing version
  // is enough to bake again, whether higher or lower.
  if (runtime.Texts().Version() != bakedTexts_) {
    bakedTexts_ = runtime.Texts().Version();
    font_.BakeGlyphsOf(runtime.Texts().Texts());
    extraSent_ = false;
  }
  SendFont();
  sink_.BeginFrame(runtime.ScreenWidth(), runtime.ScreenHeight());
  batch_.ResetDrawCalls();
  // A scene waiting for its pictures shows nothing of itself yet: the page shows that it is loading.
  if (!runtime.SceneWaiting()) composer_.Compose(runtime, batch_);
  batch_.Flush();
  textures_.EndFrame();
  pictureFiles_.EndFrame();
  lastDrawCalls_ = batch_.DrawCalls();
}

void Renderer::SendFont() {
  if (!textures_.PageArrived()) return;  // the page's own texels would cover the font's
  // Taken only once the page is there, so that pixels handed over can be sent at once.
  const Pixmap latin = font_.TakeLatinPixels();
  if (!latin.pixels.empty()) textures_.UpdatePage(font_.LatinX(), font_.LatinY(), latin);
  if (extraSent_) return;
  textures_.UpdatePage(font_.ExtraX(), font_.ExtraY(), font_.ExtraPixels());
  extraSent_ = true;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
  if (!sink_.ReadPixels(readBack_)) {
    Log::Error("cannot read the screen back for " + path.string());
    return false;
  }
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(readBack_.width) * readBack_.height * 3);
  // Four bytes in, three out: the second pixel goes from bytes 4 to 6 into bytes 3 to 5, and its
  // alpha at 7 is skipped.
  for (std::size_t i = 0, o = 0; o < rgb.size(); i += 4, o += 3) {
    rgb[o] = readBack_.pixels[i];
    rgb[o + 1] = readBack_.pixels[i + 1];
    rgb[o + 2] = readBack_.pixels[i + 2];
  }
  return PngFile::WriteRgb(path, readBack_.width, readBack_.height, rgb);
}

}  // namespace engine
