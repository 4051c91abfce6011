/*
 * Turns a runtime's active objects into textured quads and fans in a sprite batch, back to front.
 * Compose gathers sprites, world labels and canvases from the trees, sorts them, and draws
 * negative canvases, then the world, then the other canvases. Gathering only records pointers;
 * geometry is made as each item is drawn, in screen pixels with y up. The draw methods share the
 * batch and runtime that Compose sets, so they work only beneath it. A texture must be bound just
 * before the geometry that uses it, because the batch keeps the last one set.
 */
#include "platform/render/FrameComposer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// About the cosine of 45 degrees, so the diagonal copies lie as far from the text as the straight
// ones.
constexpr float DIAGONAL = 0.7071f;
// Where an outline's copies of a line go, as fractions of its width: the eight points of a ring.
constexpr std::array<std::pair<float, float>, 8> OUTLINE_DIRECTIONS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                                                    {DIAGONAL, DIAGONAL}, {-DIAGONAL, DIAGONAL},
                                                                    {DIAGONAL, -DIAGONAL}, {-DIAGONAL, -DIAGONAL}}};

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The extra alpha scales only the fourth byte; red, green and blue are left unpremultiplied.
void ToBytes(Color color, float alpha, std::uint8_t out[4]) {
  out[0] = ToByte(color.r);
  out[1] = ToByte(color.g);
  out[2] = ToByte(color.b);
  out[3] = ToByte(color.a * alpha);
}

SpriteVertex Vertex(float x, float y, float u, float v, const std::uint8_t rgba[4]) {
  return {x, y, u, v, rgba[0], rgba[1], rgba[2], rgba[3]};
}

// The sequence number breaks ties between equal orders. std::sort is not stable, so without it
// items of one order could swap places.
bool Earlier(const auto& a, const auto& b) { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; }

}  // namespace

FrameComposer::FrameComposer(const TextureAtlas& atlas, const BakedFont& font, TextureCache& textures,
                             PictureFiles& files)
    : atlas_(atlas), font_(font), textures_(textures), files_(files) {}

void FrameComposer::Compose(const Runtime& runtime, SpriteBatch& batch) {
  batch_ = &batch;
  runtime_ = &runtime;
  world_.clear();
  canvases_.clear();
  // Numbering restarts with each frame and follows the walk below, so on equal orders persistent
  // objects land over scene objects.
  sequence_ = 0;
  for (const auto& root : runtime.SceneRoots()) Collect(*root);
  for (const auto& root : runtime.PersistentRoots()) Collect(*root);
  std::sort(world_.begin(), world_.end(), [](const Item& a, const Item& b) { return Earlier(a, b); });
  std::sort(canvases_.begin(), canvases_.end(), [](const Item& a, const Item& b) { return Earlier(a, b); });

  // Relies on the sort above: the first order of 0 or more splits the list in two. With orders -1,
  // 0 and 5, the first canvas goes behind the world and the other two in front.
  const auto firstFront = std::find_if(canvases_.begin(), canvases_.end(), [](const Item& c) { return c.order >= 0; });
  for (auto it = canvases_.begin(); it != firstFront; ++it) DrawItem(*it);
  for (const Item& item : world_) DrawItem(item);
  for (auto it = firstFront; it != canvases_.end(); ++it) DrawItem(*it);
}

// Walks depth first, numbering an object's own components before its children's, so at equal order
// a child is drawn over its parent. An inactive object takes its whole subtree out.
void FrameComposer::Collect(const SceneObject& object) {
  if (!object.ActiveInTree()) return;
  if (const Canvas* canvas = object.FindComponent<Canvas>(); canvas && canvas->IsEnabled()) {
    // A canvas nested under this one is never queued itself, so its sorting order has no effect;
    // DrawUi reaches its contents in tree order.
    canvases_.push_back({canvas->SortingOrder(), sequence_++, canvas, Item::Kind::CANVAS});
    return;  // its subtree is drawn with it
  }
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (component->Is<Sprite>()) {
      const auto& sprite = static_cast<const Sprite&>(*component);
      if (!sprite.Picture().empty()) world_.push_back({sprite.SortingOrder(), sequence_++, &sprite, Item::Kind::SPRITE});
    } else if (component->Is<TextLabel>()) {
      // World labels all share one order, so among themselves they stack in tree order, and a
      // sprite goes over or under them by comparing its own order with this constant.
      world_.push_back({WORLD_TEXT_ORDER, sequence_++, component.get(), Item::Kind::WORLD_TEXT});
    }
  }
  for (const auto& child : object.Children()) Collect(*child);
}

// The casts rest on Collect having stored each component together with its matching kind; a new
// kind needs a case here and a push there.
void FrameComposer::DrawItem(const Item& item) {
  switch (item.kind) {
    case Item::Kind::SPRITE:
      DrawSprite(static_cast<const Sprite&>(*item.component));
      break;
    case Item::Kind::WORLD_TEXT:
      DrawWorldText(static_cast<const TextLabel&>(*item.component));
      break;
    case Item::Kind::CANVAS:
      DrawUi(item.component->Object(), 1);
      break;
  }
}

// Finds a picture and also binds its texture, so the caller can add geometry at once. Null means
// either an unknown name or a texture that is not available, and nothing should be drawn. Compose
// does not clear the set of warned names, so a missing picture is logged once and not every frame.
const AtlasRegion* FrameComposer::Region(const std::string& picture) {
  const AtlasRegion* region = atlas_.Find(picture);
  if (!region && warned_.insert(picture).second) Log::Error("the atlas has no picture \"" + picture + "\"");
  return region && Bind(*region) ? region : nullptr;
}

bool FrameComposer::Bind(const AtlasRegion& region) {
  const TextureId texture = textures_.Use(region.texture);
  // On failure the batch still holds the previous texture, so a caller that drew anyway would show
  // the wrong image.
  if (texture == 0) return false;
  batch_->SetTexture(texture);
  return true;
}

// Converts texels to fractions of the texture: x 256 and width 128 in a 1024-wide texture give
// 0.25 to 0.375. The result's order (left, right, top, bottom) is what the callers unpack.
FrameComposer::Uv FrameComposer::UvOf(const AtlasRegion& region) const {
  const AtlasTexture& texture = atlas_.Textures()[static_cast<std::size_t>(region.texture)];
  // At least 1, so a texture with no size yet cannot cause a division by zero.
  const float width = static_cast<float>(std::max(1, texture.width));
  const float height = static_cast<float>(std::max(1, texture.height));
  return {static_cast<float>(region.x) / width, static_cast<float>(region.x + region.width) / width,
          static_cast<float>(region.y) / height, static_cast<float>(region.y + region.height) / height};
}

void FrameComposer::DrawSprite(const Sprite& sprite) {
  const Color color = sprite.GetColor();
  if (color.a <= 0) return;
  const AtlasRegion* region = Region(sprite.Picture());
  if (!region) return;
  const Transform& transform = sprite.Object().GetTransform();
  const Vector3 scale = transform.WorldScale();
  // Sized by the source dimensions, not by the region's own width and height in the atlas. A flip
  // or a negative scale makes the half width negative, which swaps the left and right corners and
  // so mirrors the picture; both together cancel out.
  const float halfW = region->sourceWidth / PICTURE_PIXELS_PER_UNIT * 0.5f * scale.x * (sprite.FlipX() ? -1.0f : 1.0f);
  const float halfH = region->sourceHeight / PICTURE_PIXELS_PER_UNIT * 0.5f * scale.y;
  const float radians = transform.Rotation() * PI / 180.0f;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  const Camera camera(runtime_->ScreenWidth(), runtime_->ScreenHeight());
  const Vector3 centre = camera.WorldToScreen(transform.Position());
  const float pixelsPerUnit = camera.PixelsPerUnit();
  std::uint8_t rgba[4];
  ToBytes(color, 1, rgba);
  const auto [u0, u1, vTop, vBottom] = UvOf(*region);
  // Rotates in world units about the sprite's centre, then scales to pixels. Positive angles turn
  // counter-clockwise: at 90 degrees the point (1, 0) goes to (0, 1).
  auto corner = [&](float lx, float ly, float u, float v) {
    const float wx = lx * cosine - ly * sine;
    const float wy = lx * sine + ly * cosine;
    return Vertex(centre.x + wx * pixelsPerUnit, centre.y + wy * pixelsPerUnit, u, v, rgba);
  };
  // The lower corners take vBottom because screen y grows upwards while texture rows run
  // downwards.
  batch_->AddQuad(corner(-halfW, -halfH, u0, vBottom), corner(halfW, -halfH, u1, vBottom), corner(halfW, halfH, u1, vTop),
                  corner(-halfW, halfH, u0, vTop));
}

void FrameComposer::DrawUi(const SceneObject& object, float alpha) {
  if (!object.ActiveInTree()) return;
  // Alpha is passed by value, so a group fades its own object and descendants but not its
  // siblings. Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
  if (const FadeGroup* group = object.FindComponent<FadeGroup>(); group && group->IsEnabled()) alpha *= group->Alpha();
  if (alpha > 0) {
    for (const auto& component : object.Components()) {
      if (!component->IsEnabled()) continue;
      if (component->Is<Image>()) {
        DrawImage(static_cast<const Image&>(*component), alpha);
      } else if (component->Is<TextLabel>()) {
        DrawCanvasText(static_cast<const TextLabel&>(*component), alpha);
      }
    }
  }
  for (const auto& child : object.Children()) DrawUi(*child, alpha);
}

void FrameComposer::DrawImage(const Image& image, float alpha) {
  const Color color = image.GetColor();
  if (color.a * alpha <= 0) return;
  const UiRect* box = image.Object().FindComponent<UiRect>();
  const std::optional<Rect> rect = box ? box->ScreenRect() : std::nullopt;
  if (!rect) return;
  Uv uv{0, 1, 0, 1};  // a picture file is drawn whole
  if (!image.PictureFile().empty()) {
    const TextureId texture = files_.Use(image.PictureFile());
    if (texture == 0) return;
    batch_->SetTexture(texture);
  } else {
    // With no picture the white block gives a plain fill in the vertex colour. Region has already
    // bound a named picture's texture, while the white block still needs the Bind on the next
    // line.
    const AtlasRegion* region = image.Picture().empty() ? &font_.White() : Region(image.Picture());
    if (!region || (image.Picture().empty() && !Bind(*region))) return;
    uv = UvOf(*region);
  }
  std::uint8_t rgba[4];
  ToBytes(color, alpha, rgba);

  // A negative scale against the canvas mirrors the picture.
  const Canvas* canvas = Canvas::Of(image.Object());
  // The canvas is used unchecked because DrawImage is reached only through DrawUi, which starts at
  // a canvas's object.
  const Vector3 own = image.Object().GetTransform().WorldScale();
  const Vector3 root = canvas->Object().GetTransform().WorldScale();
  // World scales include the canvas's own, so only differing signs count: a canvas at -1 with a
  // child at -1 gives a product of 1 and no mirroring.
  const bool mirrorX = own.x * root.x < 0;
  const bool mirrorY = own.y * root.y < 0;
  auto [u0, u1, vTop, vBottom] = uv;
  if (mirrorX) std::swap(u0, u1);
  if (mirrorY) std::swap(vBottom, vTop);
  // Turned against its canvas, the picture turns about the rect's centre (the rect itself, which takes
  // the taps, stays upright).
  const float degrees = image.Object().GetTransform().Rotation() - canvas->Object().GetTransform().Rotation();
  const float radians = degrees * PI / 180.0f;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  const float midX = rect->x + rect->width * 0.5f;
  const float midY = rect->y + rect->height * 0.5f;
  // A point of the upright rect: its texture coordinates there, drawn where the turn takes it.
  // (The bindings are copied in: clang 14 cannot capture them.)
  auto at = [&, u0 = u0, u1 = u1, vTop = vTop, vBottom = vBottom](float x, float y) {
    // Measured on the upright rect before turning, so a partly filled image shows the matching
    // part of the picture, not a squeezed whole. A rect without width or height uses 0 rather than
    // dividing by it.
    const float s = rect->width > 0 ? (x - rect->x) / rect->width : 0;
    const float t = rect->height > 0 ? (y - rect->y) / rect->height : 0;
    const float dx = x - midX;
    const float dy = y - midY;
    return Vertex(midX + dx * cosine - dy * sine, midY + dx * sine + dy * cosine, u0 + (u1 - u0) * s,
                  vBottom + (vTop - vBottom) * t, rgba);
  };
  const float left = rect->x;
  const float right = rect->x + rect->width;
  const float bottom = rect->y;
  const float top = rect->y + rect->height;

  const float amount = image.FillAmount();
  switch (image.GetFillMethod()) {
    case Image::FillMethod::NONE:
      batch_->AddQuad(at(left, bottom), at(right, bottom), at(right, top), at(left, top));
      return;
    case Image::FillMethod::HORIZONTAL: {
      if (amount <= 0) return;
      // For a rect at x 100, 200 wide, an amount of 0.25 covers 100 to 150 from the left, or 250
      // to 300 from the right.
      const float width = rect->width * amount;
      const bool fromLeft = image.GetHorizontalOrigin() == Image::HorizontalOrigin::LEFT;
      const float x0 = fromLeft ? left : right - width;
      const float x1 = fromLeft ? left + width : right;
      batch_->AddQuad(at(x0, bottom), at(x1, bottom), at(x1, top), at(x0, top));
      return;
    }
    case Image::FillMethod::RADIAL:
      break;
  }
  if (amount <= 0) return;
  // A full turn would start and end at the same outline point, so the plain quad is used instead.
  if (amount >= 1) {
    batch_->AddQuad(at(left, bottom), at(right, bottom), at(right, top), at(left, top));
    return;
  }
  // A fan from the centre over the rect's outline, from the origin's direction round by the share.
  static constexpr float ORIGIN_ANGLE[] = {-PI / 2, 0, PI / 2, PI};  // BOTTOM, RIGHT, TOP, LEFT
  // Indexed by the enum's value, so the table must keep the same order as the radial origins.
  const float start = ORIGIN_ANGLE[static_cast<int>(image.GetRadialOrigin())];
  const float sweep = amount * 2 * PI;
  const float turn = -1.0f;  // round clockwise
  const float cx = (left + right) * 0.5f;
  const float cy = (bottom + top) * 0.5f;
  const float halfW = rect->width * 0.5f;
  const float halfH = rect->height * 0.5f;
  // Follows a ray from the centre to the nearer of the vertical and horizontal sides. With half
  // sizes 100 and 50 at 45 degrees, tx is about 141 and ty about 70.7, so it meets the top side 50
  // to the right. A ray almost parallel to a pair of sides gets a huge distance to them, so the
  // other pair wins.
  auto outline = [&](float angle) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float tx = std::abs(dx) > 1e-6f ? halfW / std::abs(dx) : 1e30f;
    const float ty = std::abs(dy) > 1e-6f ? halfH / std::abs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return at(cx + dx * t, cy + dy * t);
  };
  // The corners met on the way, by how far round from the start they lie.
  const float cornerAngle = std::atan2(halfH, halfW);
  std::array<float, 4> corners = {cornerAngle, PI - cornerAngle, PI + cornerAngle, 2 * PI - cornerAngle};
  // Since fmod keeps the sign, a full turn is added and the remainder taken again, giving 0 up to
  // a full turn. Starting from the top of a square, the top right corner lies π/4 round and the
  // top left 7π/4.
  for (float& corner : corners) corner = std::fmod(std::fmod((corner - start) * turn, 2 * PI) + 2 * PI, 2 * PI);
  // The fan's points must run in order round the outline, or its triangles would overlap.
  std::sort(corners.begin(), corners.end());
  // Holds at most seven points: the centre, the start, four corners and the end. MAX_FAN must not
  // drop below that.
  std::array<SpriteVertex, SpriteBatch::MAX_FAN> fan;
  std::size_t count = 0;
  fan[count++] = at(cx, cy);
  fan[count++] = outline(start);
  for (float distance : corners) {
    // Strict comparisons leave out a corner that coincides with the start or end. A quarter fill
    // of a square from the top takes in just the top right corner, making a four-point fan.
    if (distance > 0 && distance < sweep) fan[count++] = outline(start + distance * turn);
  }
  fan[count++] = outline(start + sweep * turn);
  batch_->AddFan(fan.data(), count);
}

void FrameComposer::DrawLine(std::string_view text, float x, float baseline, float scale, const std::uint8_t rgba[4]) {
  if (!Bind(font_.White())) return;  // the glyphs share the page with the white block
  const AtlasTexture& page = atlas_.Textures()[TextureAtlas::PAGE];
  const float pageWidth = static_cast<float>(std::max(1, page.width));
  const float pageHeight = static_cast<float>(std::max(1, page.height));
  float pen = x;
  for (std::size_t at = 0; at < text.size();) {
    // NextCodePoint moves the index on by at least one byte even for malformed text, so the loop
    // ends.
    const BakedFont::Glyph& glyph = font_.GlyphOf(BakedFont::NextCodePoint(text, at));
    // A glyph with an empty box adds no quad but still moves the pen by its advance.
    if (glyph.x1 > glyph.x0 && glyph.y1 > glyph.y0) {
      const float left = pen + glyph.xOffset * scale;
      // Offsets and advance were already enlarged when baked, but the page box was not: 20 page
      // pixels at a texel size of 2 stand for 40 bake pixels.
      const float right = left + static_cast<float>(glyph.x1 - glyph.x0) * glyph.texelSize * scale;
      // Offsets are measured downwards and the screen upwards, hence the minus: offset -48 at
      // scale 0.5 puts the top 24 pixels above the baseline.
      const float top = baseline - glyph.yOffset * scale;
      const float bottom = top - static_cast<float>(glyph.y1 - glyph.y0) * glyph.texelSize * scale;
      const float u0 = static_cast<float>(glyph.x0) / pageWidth;
      const float u1 = static_cast<float>(glyph.x1) / pageWidth;
      const float vTop = static_cast<float>(glyph.y0) / pageHeight;
      const float vBottom = static_cast<float>(glyph.y1) / pageHeight;
      batch_->AddQuad(Vertex(left, bottom, u0, vBottom, rgba), Vertex(right, bottom, u1, vBottom, rgba),
                      Vertex(right, top, u1, vTop, rgba), Vertex(left, top, u0, vTop, rgba));
    }
    pen += glyph.advance * scale;
  }
}

void FrameComposer::DrawLines(const TextLabel& label, float left, float width, float middle, float scale,
                              float maxWidth, float keepWithin, float alpha) {
  std::uint8_t rgba[4];
  ToBytes(label.GetColor(), alpha, rgba);
  // The outline fades with its text.
  std::uint8_t outlineRgba[4];
  ToBytes(label.OutlineColor(), alpha * label.GetColor().a, outlineRgba);
  // The outline's width in screen pixels: the font size maps to `scale` × the bake height.
  const float outline = label.OutlineWidth() > 0 && label.FontSize() > 0
                            ? label.OutlineWidth() * scale * font_.BakeHeight() / static_cast<float>(label.FontSize())
                            : 0;
  // Counted beforehand because the first baseline depends on it. The layout below must get the
  // same font, text, scale and width, or the block would be off centre.
  const int lines = TextLayout::CountLines(font_, label.Text(), scale, maxWidth);
  // With ascent 48, descent -16, scale 1 and middle 100, one line has its baseline at 84 and spans
  // 68 to 132. A second line at a height of 64 raises the first baseline to 116 and sits at 52.
  const float lineHeight = font_.LineHeight() * scale;
  // The first baseline: one line's [descent, ascent] centred on the middle, raised by half the rest.
  float baseline = middle - (font_.Ascent() + font_.Descent()) * 0.5f * scale +
                   static_cast<float>(lines - 1) * lineHeight * 0.5f;
  TextLayout layout(font_, label.Text(), scale, maxWidth);
  for (TextLayout::Line line; layout.Next(line); baseline -= lineHeight) {
    float x = left;
    // World labels pass a width of 0, so the same formulas centre the line on the anchor or end it
    // there.
    if (label.GetAlignment() == TextLabel::Alignment::CENTER) x = left + (width - line.width) * 0.5f;
    if (label.GetAlignment() == TextLabel::Alignment::RIGHT) x = left + width - line.width;
    if (keepWithin > 0) {
      // Whole on the screen with its outline; a line wider than it stays centred on it.
      const float inked = line.width + 2 * outline;
      // The first case also keeps the clamp's bounds in order. On an 800-pixel screen with an
      // outline of 2, a 300-pixel line may start from 2 to 498, while a 900-pixel line starts at
      // -50.
      x = inked >= keepWithin ? (keepWithin - line.width) * 0.5f
                              : std::clamp(x, outline, keepWithin - line.width - outline);
    }
    if (outline > 0) {
      // The ring is drawn before the line itself so that the text covers its middle; an outlined
      // line costs nine passes over its glyphs.
      for (const auto& [dx, dy] : OUTLINE_DIRECTIONS) {
        DrawLine(line.text, x + dx * outline, baseline + dy * outline, scale, outlineRgba);
      }
    }
    DrawLine(line.text, x, baseline, scale, rgba);
  }
}

void FrameComposer::DrawCanvasText(const TextLabel& label, float alpha) {
  if (label.Text().empty() || !font_.HasGlyphs() || label.GetColor().a * alpha <= 0) return;
  const UiRect* box = label.Object().FindComponent<UiRect>();
  const std::optional<Rect> rect = box ? box->ScreenRect() : std::nullopt;
  // The box height is the divisor below, so a flat box must stop here.
  if (!rect || box->Height() <= 0) return;
  // Screen pixels per canvas pixel of this label (the canvas factor and the object's own scale).
  const float toScreen = rect->height / box->Height();
  // Turns bake pixels into screen pixels: font size 32 at 2 screen pixels per canvas pixel, with a
  // bake height of 64, gives 1.
  const float scale = static_cast<float>(label.FontSize()) * toScreen / font_.BakeHeight();
  // Wraps at the rect's width; the 0 turns off keeping the line on the screen.
  DrawLines(label, rect->x, rect->width, rect->y + rect->height * 0.5f, scale, rect->width, 0, alpha);
}

void FrameComposer::DrawWorldText(const TextLabel& label) {
  // Only position and vertical scale are read from the transform below, so world text stays
  // upright when its object is turned, and the absolute value keeps it unmirrored.
  if (label.Text().empty() || !font_.HasGlyphs() || label.GetColor().a <= 0) return;
  const Transform& transform = label.Object().GetTransform();
  const Camera camera(runtime_->ScreenWidth(), runtime_->ScreenHeight());
  // On a 1080-pixel-high screen this is 108, so size 60 at scale 0.01 comes to 64.8 pixels, or a
  // scale of 1.0125 at a bake height of 64.
  const float pixelsPerUnit = camera.PixelsPerUnit();
  // The font size is in the object's own units: a 0.01 scale makes 60 of them 0.6 world units.
  const float scale =
      static_cast<float>(label.FontSize()) * std::abs(transform.WorldScale().y) * pixelsPerUnit / font_.BakeHeight();
  const Vector3 anchor = camera.WorldToScreen(transform.Position());
  // No rect: lines break only at '\n', placed about the anchor.
  const float keepWithin = label.KeptOnScreen() ? static_cast<float>(runtime_->ScreenWidth()) : 0;
  DrawLines(label, anchor.x, 0, anchor.y, scale, TextLayout::UNLIMITED, keepWithin, 1);
}

}  // namespace engine
