#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/render/BakedFont.h"
#include "platform/render/PictureFiles.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Rect.h"

namespace engine {

class Component;
class Image;
class Runtime;
class SceneObject;
class Sprite;
class TextLabel;

// Turns the drawable state of the scene tree into batched geometry, in draw order:
//   1. canvases with a negative sorting order (the lowest first), each with its subtree in tree order;
//   2. the world: sprites by sorting order, then scene order; text labels outside any canvas (score
//      popups) after every sprite, in scene order;
//   3. the other canvases by sorting order (equal orders in scene order).
// Scene order walks the scene's roots, then the objects kept across loads. A frame allocates nothing
// once the item lists have grown to the scene's size.
class FrameComposer {
 public:
  FrameComposer(const TextureAtlas& atlas, const BakedFont& font, TextureCache& textures, PictureFiles& files);

  // Puts the frame's geometry into the batch; the caller flushes.
  void Compose(const Runtime& runtime, SpriteBatch& batch);

  // World pixels per world unit of a picture at its source size.
  static constexpr float PICTURE_PIXELS_PER_UNIT = 100;

 private:
  struct Item {
    int order = 0;
    int sequence = 0;
    const Component* component = nullptr;
    enum class Kind { SPRITE, WORLD_TEXT, CANVAS } kind = Kind::SPRITE;
  };
  static constexpr int WORLD_TEXT_ORDER = INT_MAX;

  void Collect(const SceneObject& object);
  void DrawItem(const Item& item);
  void DrawSprite(const Sprite& sprite);
  void DrawWorldText(const TextLabel& label);
  void DrawUi(const SceneObject& object, float alpha);
  void DrawImage(const Image& image, float alpha);
  void DrawCanvasText(const TextLabel& label, float alpha);
  // The label's lines, `scale` screen pixels per bake pixel, broken to `maxWidth`: each placed by the
  // label's alignment between `left` and `left + width`, the block centred on the height `middle`; with
  // `keepWithin` above 0, each line is moved sideways to lie whole between 0 and it. Its outline, if it
  // has one, goes under it; both colours times `alpha`.
  void DrawLines(const TextLabel& label, float left, float width, float middle, float scale, float maxWidth,
                 float keepWithin, float alpha);
  // A line of text with its baseline's left end at (x, baseline).
  void DrawLine(std::string_view text, float x, float baseline, float scale, const std::uint8_t rgba[4]);
  // The region of a picture, its texture bound to the batch; a picture the atlas lacks is logged once
  // and not drawn, and so is one whose texture cannot be read.
  const AtlasRegion* Region(const std::string& picture);
  // Binds a region's texture to the batch; false when it cannot be drawn.
  bool Bind(const AtlasRegion& region);
  // Texture coordinates of a region's edges.
  struct Uv {
    float u0, u1, vTop, vBottom;
  };
  Uv UvOf(const AtlasRegion& region) const;

  const TextureAtlas& atlas_;
  const BakedFont& font_;
  TextureCache& textures_;
  PictureFiles& files_;
  SpriteBatch* batch_ = nullptr;
  const Runtime* runtime_ = nullptr;
  int sequence_ = 0;
  std::vector<Item> world_;
  std::vector<Item> canvases_;
  std::unordered_set<std::string> warned_;
};

}  // namespace engine
