/*
 * Draws small scenes through the renderer into a recording sink and checks the triangles, texture
 * uploads and log lines that come out. The fixture writes a tiny atlas to a scratch folder, builds
 * the renderer over it, and offers helpers that add objects to a headless runtime; Frame then
 * draws and returns what that frame held. The sink's draws belong to the latest frame, while its
 * textures, uploads and count of textures made carry on from one frame to the next. Tests that run
 * several cases in one scene therefore remove their objects between cases. The last few groups
 * check the baked font's text reading and the fitting of the game area without a renderer.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "platform/render/BakedFont.h"
#include "platform/render/GameArea.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/png/PngTextureLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "support/RecordingSink.h"
#include "support/ScratchFolder.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::SpriteVertex;
using engine::Vector3;
using testsupport::RecordingSink;

// The top 64 rows are for the pictures and the 1024 below them for the font region, which makes
// the height 1088. Texture coordinates in the tests are page pixels divided by these two.
constexpr int PAGE_WIDTH = 1024;
constexpr int PAGE_HEIGHT = 1088;

constexpr int BACKDROP_WIDTH = 64;
constexpr int BACKDROP_HEIGHT = 32;

// A page with two pictures ("wide": 100 x 50 source pixels at 20 x 10 in the page; "tall": 40 x 80)
// and the font region below them, and "backdrop" (a 640 x 320 picture at 64 x 32, opaque) as a texture alone.
void WriteAtlas(const std::filesystem::path& folder) {
  // A picture's "texture" number is its place in the "textures" list: 0 is the page, 1 the
  // backdrop. nlohmann turns a braced list into an object only when each element is a pair
  // starting with a string, so the extra braces around the entries matter.
  const nlohmann::json index = {
      {"textures",
       {{{"file", "atlas.png"}, {"width", PAGE_WIDTH}, {"height", PAGE_HEIGHT}},
        {{"file", "backdrop.png"}, {"width", BACKDROP_WIDTH}, {"height", BACKDROP_HEIGHT}, {"opaque", true}}}},
      {"pictures",
       {{"wide", {{"texture", 0}, {"x", 0}, {"y", 0}, {"width", 20}, {"height", 10}, {"sourceWidth", 100}, {"sourceHeight", 50}}},
        {"tall", {{"texture", 0}, {"x", 32}, {"y", 0}, {"width", 10}, {"height", 20}, {"sourceWidth", 40}, {"sourceHeight", 80}}},
        {"backdrop",
         {{"texture", 1}, {"x", 0}, {"y", 0}, {"width", BACKDROP_WIDTH}, {"height", BACKDROP_HEIGHT}, {"sourceWidth", 640},
          {"sourceHeight", 320}}},
        {"@font",
         {{"texture", 0}, {"x", 0}, {"y", 64}, {"width", 1024}, {"height", 1024}, {"sourceWidth", 1024}, {"sourceHeight", 1024}}}}}};
  std::ofstream(folder / "atlas.json") << index.dump();
  engine::Pixmap page{PAGE_WIDTH, PAGE_HEIGHT, std::vector<std::uint8_t>(PAGE_WIDTH * PAGE_HEIGHT * 4, 255)};
  ASSERT_TRUE(engine::PngFile::WriteRgba(folder / "atlas.png", page));
  engine::Pixmap backdrop{BACKDROP_WIDTH, BACKDROP_HEIGHT,
                          std::vector<std::uint8_t>(BACKDROP_WIDTH * BACKDROP_HEIGHT * 4, 255)};
  ASSERT_TRUE(engine::PngFile::WriteRgba(folder / "backdrop.png", backdrop));
}

// A renderer over the small atlas with a runtime to fill. Positions on a canvas count screen
// pixels from the bottom-left corner; positions in the world count units from the screen's centre,
// with y upwards in both.
class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    engine::Log::SetEcho(false);
    WriteAtlas(folder.Path());
    // Built here rather than as a plain member because the renderer reads the atlas when it is
    // made, and the files have to be written first.
    renderer.emplace(sink, folder.Path(), BRINEWICK_FONT_FILE, BRINEWICK_HANGUL_FONT_FILE);
  }

  // Returns a copy of the triangles, so what one frame drew can be kept and compared with a later
  // frame. The order is the drawing order, which several tests rely on.
  std::vector<RecordingSink::Triangle> Frame() {
    renderer->DrawFrame(runtime);
    return sink.All();
  }

  SceneObject& Sprite(const char* picture, Vector3 position, int order, Color color = Color::White()) {
    SceneObject& object = runtime.CreateObject(picture);
    object.GetTransform().SetPosition(position);
    auto& sprite = object.AddComponent<engine::Sprite>(picture);
    sprite.SetSortingOrder(order);
    sprite.SetColor(color);
    return object;
  }
  // The sign of the order places the canvas: a negative one is drawn before the world's sprites, a
  // positive one after them.
  SceneObject& CanvasRoot(int order) {
    SceneObject& object = runtime.CreateObject("Canvas");
    object.AddComponent<engine::Canvas>().SetSortingOrder(order);
    return object;
  }
  SceneObject& UiImage(SceneObject& parent, Vector3 position, float width, float height, Color color,
                       const char* picture = "") {
    // The position is the rectangle's centre relative to the parent, so a 10 x 10 image at 100,
    // 100 covers 95 to 105 both ways.
    SceneObject& object = runtime.CreateObject("Image", &parent);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<engine::UiRect>(width, height);
    object.AddComponent<engine::Image>(picture).SetColor(color);
    return object;
  }

  testsupport::ScratchFolder folder;
  engine::HeadlessRuntime runtime;  // 1080 x 1920: canvas pixels are screen pixels, 192 per world unit
  RecordingSink sink;
  // Optional so that it can be made after the atlas is written, and made again by a test that
  // needs other arguments. It is declared after the sink it draws to, and so is destroyed before
  // it.
  std::optional<engine::Renderer> renderer;
};

// The tests give each object its own red and use it as a name for the object's triangles. One
// corner is enough because an object is tinted evenly.
std::uint8_t Red(const RecordingSink::Triangle& t) { return t.corners[0].r; }

int LinesSaying(const std::string& fragment) {
  int said = 0;
  // Counts lines, not occurrences: a line holding the fragment twice adds one. It searches the
  // whole log, so a test clears the log before the part it wants to count.
  for (const auto& line : engine::Log::Lines()) said += line.text.find(fragment) != std::string::npos;
  return said;
}

// Where "wide"'s bottom-left corner (u = 0, v = bottom) was drawn; null when it was not.
const SpriteVertex* WideBottomLeft(const std::vector<RecordingSink::Triangle>& triangles) {
  for (const auto& t : triangles) {
    for (const SpriteVertex& v : t.corners) {
      // "wide" fills the page's first 10 rows from its left edge, and v grows downwards, so its
      // bottom is at 10 / 1088, about 0.0092. The returned pointer leads into the caller's
      // triangles, which must outlive it.
      if (v.u == 0 && std::abs(v.v - 10.0f / PAGE_HEIGHT) < 1e-6f) return &v;
    }
  }
  return nullptr;
}

float Area(const std::vector<RecordingSink::Triangle>& triangles) {
  float area = 0;
  for (const auto& t : triangles) {
    const auto& [a, b, c] = t.corners;
    // Half the cross product of two sides. The absolute value keeps mirrored triangles, which wind
    // the other way, from cancelling the rest; overlapping triangles are counted twice.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST_F(RendererTest, DrawsBackCanvasesThenTheWorldBySortingOrderThenFrontCanvasesInOneDrawCall) {
  auto tint = [](int red) { return Color{static_cast<float>(red) / 255.0f, 0, 0, 1}; };
  // The objects are made in a mixed-up order, the frontmost canvas first and the backmost among
  // the last, so the order of creation alone cannot give the expected result.
  SceneObject& front = CanvasRoot(10);
  UiImage(front, {100, 100, 0}, 10, 10, tint(60));
  UiImage(front, {100, 100, 0}, 10, 10, tint(70));  // tree order within a canvas
  Sprite("wide", {0, 0, 0}, 3, tint(30));
  Sprite("wide", {0, 0, 0}, 1, tint(20));
  Sprite("tall", {0, 0, 0}, 1, tint(25));  // same order: scene order
  SceneObject& hidden = Sprite("wide", {0, 0, 0}, 2, tint(99));
  // One sprite is left out by disabling its component and the next by deactivating its object;
  // neither 99 nor 98 may turn up among the reds below.
  hidden.FindComponent<engine::Sprite>()->SetEnabled(false);
  Sprite("wide", {0, 0, 0}, 2, tint(98)).SetActive(false);
  UiImage(CanvasRoot(-10), {540, 960, 0}, 1080, 1920, tint(10));
  UiImage(CanvasRoot(5), {100, 100, 0}, 10, 10, tint(50));
  SceneObject& popup = runtime.CreateObject("Popup");
  popup.AddComponent<engine::TextLabel>("+5").SetColor(tint(40));  // world text: over every sprite
  popup.GetTransform().SetLocalScale({0.01f, 0.01f, 1});

  const auto triangles = Frame();
  std::vector<int> order;
  for (const auto& t : triangles) {
    // Runs of equal red become one entry, so a quad's two triangles count once. An object drawn in
    // two separate places would still show twice.
    if (order.empty() || order.back() != Red(t)) order.push_back(Red(t));
  }
  EXPECT_EQ(order, (std::vector<int>{10, 20, 25, 30, 40, 50, 60, 70}));
  // Everything drawn here has its texels in the page, so there is no change of texture to split
  // the frame into more calls.
  EXPECT_EQ(sink.draws.size(), 1u);
  EXPECT_EQ(renderer->LastDrawCalls(), 1);
}

TEST_F(RendererTest, PlacesWorldSpritesAtTheirSourceSizeWithScaleFlipsAndRotation) {
  struct Case {
    const char* what;
    Vector3 scale;
    bool flipX;
    float degrees;
    // Where the picture's bottom-left corner (u = 0, v = bottom) lands, relative to the centre.
    float cornerX, cornerY;
  };
  // "wide" is 1 x 0.5 world units: 192 x 96 screen pixels.
  const Case cases[] = {
      {"plain", {1, 1, 1}, false, 0, -96, -48},
      {"scaled", {2, 0.5f, 1}, false, 0, -192, -24},
      {"flipped", {1, 1, 1}, true, 0, 96, -48},
      {"negative scale mirrors as a flip", {-1, 1, 1}, false, 0, 96, -48},
      {"upside down", {1, -1, 1}, false, 0, -96, 48},
      {"a quarter turn", {1, 1, 1}, false, 90, 48, -96},
  };
  // Degrees turn counterclockwise: the corner at -96, -48 goes to 48, -96 after a quarter turn.
  // The size follows from 100 source pixels to a world unit and 192 screen pixels to that unit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& object = Sprite("wide", {1, 2, 0}, 0);
    object.GetTransform().SetLocalScale(c.scale);
    object.GetTransform().SetLocalRotation(c.degrees);
    object.FindComponent<engine::Sprite>()->SetFlipX(c.flipX);
    const auto triangles = Frame();
    ASSERT_EQ(triangles.size(), 2u);
    const SpriteVertex* corner = WideBottomLeft(triangles);
    ASSERT_NE(corner, nullptr);
    // The object stands at 1, 2 in the world, so its centre is at 540 + 192 = 732 across and 960 +
    // 384 = 1344 up.
    EXPECT_NEAR(corner->x, 540 + 192 + c.cornerX, 0.01);
    EXPECT_NEAR(corner->y, 960 + 384 + c.cornerY, 0.01);
    // Flips and turns keep the area, and the scaled case does too, since 2 times 0.5 is 1. A quad
    // drawn twice or folded over itself would show here even with its corner in the right place.
    EXPECT_NEAR(Area(triangles), 192 * 96 * std::abs(c.scale.x * c.scale.y), 0.5);
    // Each case expects exactly two triangles, so the object has to be gone before the next case
    // draws.
    runtime.Destroy(object);
    runtime.Step(0.01f);
  }
}

TEST_F(RendererTest, TurnsACanvasImageAboutItsCentre) {
  SceneObject& canvas = CanvasRoot(0);
  SceneObject& object = UiImage(canvas, {500, 500, 0}, 200, 100, Color::White(), "wide");
  const struct {
    float degrees;
    float cornerX, cornerY;  // where the bottom-left corner lands, from the centre
  } cases[] = {{0, -100, -50}, {90, 50, -100}, {-30, -100 * 0.8660254f - 50 * 0.5f, 100 * 0.5f - 50 * 0.8660254f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    // Sets the angle rather than adding to it, so one object serves all the cases.
    object.GetTransform().SetLocalRotation(c.degrees);
    const auto triangles = Frame();
    ASSERT_EQ(triangles.size(), 2u);
    const SpriteVertex* corner = WideBottomLeft(triangles);
    ASSERT_NE(corner, nullptr);
    EXPECT_NEAR(corner->x, 500 + c.cornerX, 0.01);
    EXPECT_NEAR(corner->y, 500 + c.cornerY, 0.01);
    EXPECT_NEAR(Area(triangles), 200 * 100, 0.5);
  }
}

TEST_F(RendererTest, FillsImagesHorizontallyAndRadially) {
  SceneObject& canvas = CanvasRoot(0);
  SceneObject& object = UiImage(canvas, {500, 500, 0}, 200, 100, Color::White(), "wide");
  auto& image = *object.FindComponent<engine::Image>();

  image.SetFillMethod(engine::Image::FillMethod::HORIZONTAL);
  // A quarter of the 200 pixels starting at 400 ends at 450. The picture must be cut, not
  // squeezed, so its texture coordinates also stop at a quarter of its 20 page pixels.
  image.SetFillAmount(0.25f);
  auto triangles = Frame();
  float minX = 1e9f, maxX = -1e9f, maxU = 0;
  for (const auto& t : triangles) {
    for (const auto& v : t.corners) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      maxU = std::max(maxU, v.u);
    }
  }
  EXPECT_NEAR(minX, 400, 0.01);
  EXPECT_NEAR(maxX, 450, 0.01);
  EXPECT_NEAR(maxU, 0.25f * 20 / PAGE_WIDTH, 1e-6);
  image.SetHorizontalOrigin(engine::Image::HorizontalOrigin::RIGHT);
  triangles = Frame();
  // Filled from the right, the remaining quarter runs from 550 to 600 and shows the picture's last
  // quarter, so its left edge starts at 0.75 of the picture's width.
  EXPECT_NEAR(triangles[0].corners[0].x, 550, 0.01);
  EXPECT_NEAR(triangles[0].corners[0].u, 0.75f * 20 / PAGE_WIDTH, 1e-6);

  image.SetFillMethod(engine::Image::FillMethod::RADIAL);
  // Made square because only there do equal eighths of a turn cover equal areas: each is a
  // triangle of 50 x 50 / 2 = 1250, an eighth of 10000.
  object.FindComponent<engine::UiRect>()->SetSize(100, 100);
  // Below zero so that the first amount, whose area is 0, still counts as growth.
  float previous = -1;
  for (float amount : {0.0f, 0.1f, 0.125f, 0.25f, 0.3f, 0.375f, 0.5f, 0.625f, 0.77f, 0.875f, 0.99f, 1.0f}) {
    SCOPED_TRACE(amount);
    image.SetFillAmount(amount);
    triangles = Frame();
    const float area = Area(triangles);
    // On a square, every eighth of a turn from the bottom covers an eighth of the area.
    if (std::fmod(amount * 8, 1.0f) == 0) {
      // Amounts such as 0.3 and 0.77 end inside an eighth, where the area does not follow the
      // angle evenly; they are only held to growing.
      EXPECT_NEAR(area, 100 * 100 * amount, 1);
    }
    EXPECT_GT(area, previous);
    previous = area;
    image.SetRadialOrigin(engine::Image::RadialOrigin::TOP);
    triangles = Frame();
    for (const auto& t : triangles) {
      for (const auto& v : t.corners) {
        // Clockwise from the top, the first quarter is the top-right one.
        if (amount <= 0.25f) {
          // Up to a quarter, no corner may lie left of or below the centre at 500, 500. The slack
          // is for rounding.
          EXPECT_GE(v.x, 500 - 0.01);
          EXPECT_GE(v.y, 500 - 0.01);
        }
      }
    }
    image.SetRadialOrigin(engine::Image::RadialOrigin::BOTTOM);
  }
}

TEST_F(RendererTest, MultipliesTheAlphaOfEnabledFadeGroupsAbove) {
  SceneObject& canvas = CanvasRoot(0);
  SceneObject& outer = runtime.CreateObject("Outer", &canvas);
  outer.AddComponent<engine::FadeGroup>().SetAlpha(0.5f);
  SceneObject& inner = runtime.CreateObject("Inner", &outer);
  auto& innerGroup = inner.AddComponent<engine::FadeGroup>();
  innerGroup.SetAlpha(0.5f);
  UiImage(inner, {10, 10, 0}, 10, 10, Color{1, 1, 1, 0.8f});
  auto triangles = Frame();
  ASSERT_FALSE(triangles.empty());
  EXPECT_EQ(triangles[0].corners[0].a, 51);  // 0.8 × 0.5 × 0.5
  innerGroup.SetEnabled(false);
  triangles = Frame();
  // With the inner group disabled only the outer half is left: 0.8 × 0.5 × 255 = 102.
  EXPECT_EQ(triangles[0].corners[0].a, 102);
  outer.FindComponent<engine::FadeGroup>()->SetAlpha(0);
  // At no alpha at all the image is left out of the frame, rather than sent as triangles nobody
  // can see.
  EXPECT_TRUE(Frame().empty());
}

TEST_F(RendererTest, LaysOutLabelsInTheirRect) {
  SceneObject& canvas = CanvasRoot(0);
  SceneObject& object = runtime.CreateObject("Label", &canvas);
  object.GetTransform().SetLocalPosition({540, 960, 0});
  // Centred on 540, the rectangle runs from 240 to 840 across and from 910 to 1010 up; the checks
  // below measure against these edges.
  object.AddComponent<engine::UiRect>(600, 100);
  auto& label = object.AddComponent<engine::TextLabel>("Ab é");
  label.SetFontSize(64);
  float width = 0;
  for (auto alignment : {engine::TextLabel::Alignment::LEFT, engine::TextLabel::Alignment::CENTER,
                         engine::TextLabel::Alignment::RIGHT}) {
    label.SetAlignment(alignment);
    const auto triangles = Frame();
    ASSERT_EQ(triangles.size(), 6u) << "three glyphs, the space has none";
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& t : triangles) {
      for (const auto& v : t.corners) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
      }
    }
    // Kept after the loop as the width at size 64, for the comparison with size 128.
    width = maxX - minX;
    EXPECT_GT(width, 64);
    EXPECT_LT(maxY - minY, 80);
    EXPECT_GT(minY, 910);
    EXPECT_LT(maxY, 1010);
    const float expected = alignment == engine::TextLabel::Alignment::LEFT     ? minX - 240
                           : alignment == engine::TextLabel::Alignment::CENTER ? (minX + maxX) / 2 - 540
                                                                               : maxX - 840;
    // The value is the distance from the ink to the edge or centre it is aligned to. The 8 pixels
    // allow for the blank space a glyph has at its sides, since the ink does not start exactly at
    // the edge.
    EXPECT_NEAR(expected, 0, 8) << static_cast<int>(alignment);
  }
  label.SetFontSize(128);
  const auto bigger = Frame();
  float minX = 1e9f, maxX = -1e9f;
  for (const auto& t : bigger) {
    for (const auto& v : t.corners) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
  }
  EXPECT_NEAR(maxX - minX, width * 2, 2);
}

TEST_F(RendererTest, DrawsALabelsOutlineAsCopiesAroundItUnderTheText) {
  auto tint = [](int red) { return Color{static_cast<float>(red) / 255.0f, 0, 0, 1}; };
  SceneObject& canvas = CanvasRoot(0);
  SceneObject& object = runtime.CreateObject("Label", &canvas);
  object.GetTransform().SetLocalPosition({540, 960, 0});
  object.AddComponent<engine::UiRect>(600, 100);
  auto& label = object.AddComponent<engine::TextLabel>("Ab");
  label.SetFontSize(64);
  label.SetColor(tint(200));
  const auto plain = Frame();
  ASSERT_EQ(plain.size(), 4u) << "two glyphs";
  const auto inkBounds = [](const std::vector<RecordingSink::Triangle>& triangles, std::uint8_t red) {
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& t : triangles) {
      // Taking only one red separates the outline's copies from the text lying over them.
      if (Red(t) != red) continue;
      for (const auto& v : t.corners) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    }
    return std::pair{minX, maxX};
  };
  const auto [plainLeft, plainRight] = inkBounds(plain, 200);
  for (float width : {3.0f, 6.0f}) {
    SCOPED_TRACE(width);
    label.SetOutline(width, tint(40));
    const auto outlined = Frame();
    ASSERT_EQ(outlined.size(), plain.size() * 9) << "eight copies around the text, then the text";
    for (std::size_t i = 0; i < outlined.size(); ++i) {
      // Two glyphs are four triangles, so the first 32 are the outline's eight copies and the last
      // 4 the text. The text has to come last or its outline would cover it.
      EXPECT_EQ(Red(outlined[i]), i < plain.size() * 8 ? 40 : 200) << i;
    }
    const auto [left, right] = inkBounds(outlined, 40);
    // The outermost copies are moved by the full width, so the ink grows by that much on each
    // side.
    EXPECT_NEAR(plainLeft - left, width, 0.5f);
    EXPECT_NEAR(right - plainRight, width, 0.5f);
    EXPECT_EQ(inkBounds(outlined, 200), inkBounds(plain, 200)) << "the text itself does not move";
  }
  // Only the text's colour changes; the outline keeps its own opaque colour. Both come out at 0.5
  // × 255 = 127.5, rounded to 128, so the outline takes on the text's alpha.
  label.SetColor(tint(200).WithAlpha(0.5f));
  const auto fading = Frame();
  ASSERT_EQ(fading.size(), plain.size() * 9);
  EXPECT_EQ(fading.front().corners[0].a, 128) << "the outline fades with its text";
  EXPECT_EQ(fading.back().corners[0].a, 128);
}

TEST_F(RendererTest, DrawsEachLineOfALabelAtItsOwnBaselineAlignedLikeOneLine) {
  using Alignment = engine::TextLabel::Alignment;
  const engine::BakedFont& font = renderer->Font();
  ASSERT_TRUE(font.HasGlyphs());
  constexpr float PIXELS = 48;  // glyph height on the screen: font size 48 on the canvas, 50 at 0.005 in the world
  struct Case {
    const char* what;
    bool canvas;
    const char* text;  // lines of one, three and two "a"s
    float rectWidth;   // canvas pixels
    Alignment alignment;
  };
  // The font measures at the height it was baked at, so the width is scaled to 48 pixels. With one
  // pixel to spare "aaa" fits but "a aaa" and "aaa aa" do not, which puts each word on a line of
  // its own.
  const float threeA = font.Measure("aaa") * PIXELS / font.BakeHeight();
  const Case cases[] = {
      {"wrapped, centred", true, "a aaa aa", threeA + 1, Alignment::CENTER},
      {"wrapped, left", true, "a aaa aa", threeA + 1, Alignment::LEFT},
      {"wrapped, right", true, "a aaa aa", threeA + 1, Alignment::RIGHT},
      {"newlines in a wide rect", true, "a\naaa\naa", 1000, Alignment::CENTER},
      {"newlines in the world", false, "a\naaa\naa", 0, Alignment::CENTER},
      {"newlines in the world, right", false, "a\naaa\naa", 0, Alignment::RIGHT},
  };
  struct Box {
    // Starts inside out, so that the first corner sets all the bounds.
    float left = 1e9f, right = -1e9f, top = -1e9f;
  };
  // The ink of each line, given how many glyphs (two triangles each) each line has.
  auto lineBoxes = [](const std::vector<RecordingSink::Triangle>& triangles, std::vector<std::size_t> glyphs) {
    std::vector<Box> boxes;
    std::size_t next = 0;
    for (std::size_t count : glyphs) {
      Box& box = boxes.emplace_back();
      // Takes the glyphs in text order, two triangles each, and continues where the line before
      // stopped. Spaces and newlines draw nothing, so they are not in the counts.
      for (std::size_t i = 0; i < count * 2 && next < triangles.size(); ++i, ++next) {
        for (const auto& v : triangles[next].corners) {
          box.left = std::min(box.left, v.x), box.right = std::max(box.right, v.x), box.top = std::max(box.top, v.y);
        }
      }
    }
    return boxes;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each canvas case gets a canvas of its own, while a world label has no parent; the clean-up
    // at the end of the loop depends on that difference.
    SceneObject& object = runtime.CreateObject("Label", c.canvas ? &CanvasRoot(0) : nullptr);
    int fontSize = 48;
    if (c.canvas) {
      object.GetTransform().SetLocalPosition({540, 960, 0});
      object.AddComponent<engine::UiRect>(c.rectWidth, 40);  // lower than the block: it overflows both ways
    } else {
      object.GetTransform().SetLocalPosition({0.5f, -1, 0});
      object.GetTransform().SetLocalScale({0.005f, 0.005f, 1});
      fontSize = 50;
    }
    auto& label = object.AddComponent<engine::TextLabel>("aaa");
    label.SetFontSize(fontSize);
    label.SetAlignment(c.alignment);
    // The single line "aaa" is drawn first by the same label, so position, size and alignment are
    // shared and only the breaking into lines can move the ink.
    const std::vector<Box> one = lineBoxes(Frame(), {3});
    label.SetText(c.text);
    const auto triangles = Frame();
    ASSERT_EQ(triangles.size(), 12u);
    const std::vector<Box> lines = lineBoxes(triangles, {1, 3, 2});
    auto aligned = [&](const Box& box) {
      return c.alignment == Alignment::LEFT    ? box.left
             : c.alignment == Alignment::RIGHT ? box.right
                                               : (box.left + box.right) / 2;
    };

    // The middle line is where the one line was; the others a line's height above and below.
    const float lineHeight = font.LineHeight() * PIXELS / font.BakeHeight();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i].top, one[0].top + (1.0f - static_cast<float>(i)) * lineHeight, 0.01) << i;
      // Every line of "a"s has the one line's ink edge (left, right) or middle.
      EXPECT_NEAR(aligned(lines[i]), aligned(one[0]), 0.01) << i;
    }
    const float middle = c.canvas ? 540 : 540 + 0.5f * 192;
    // Only the centred cases are held to the middle, which is 540 on the canvas and 540 + 96 = 636
    // in the world. The 4 pixels allow for uneven blank space beside the letters.
    EXPECT_TRUE(c.alignment != Alignment::CENTER || std::abs(aligned(one[0]) - middle) < 4) << aligned(one[0]);
    // For a canvas case the parent is destroyed, taking the label with it; otherwise an empty
    // canvas would be left behind from each case.
    runtime.Destroy(c.canvas ? *object.Parent() : object);
    runtime.Step(0.01f);
  }
}

TEST_F(RendererTest, AWorldLabelKeptOnScreenIsMovedSidewaysAsLittleAsItTakesToBeWhole) {
  // The screen is 1080 pixels wide: x = ±2.8125 world units at its edges.
  struct Case {
    const char* what;
    float x;
    bool kept;
    std::function<void(float left, float right)> expect;  // the ink's bounds, screen pixels
  };
  const Case cases[] = {
      {"past the left edge", -2.7f, true, [](float left, float) { EXPECT_NEAR(left, 0, 12); }},
      {"past the right edge", 2.7f, true, [](float, float right) { EXPECT_NEAR(right, 1080, 12); }},
      {"well inside: unmoved", 0, true, [](float left, float right) { EXPECT_NEAR((left + right) / 2, 540, 12); }},
      {"not kept: drawn past the edge", -2.7f, false, [](float left, float) { EXPECT_LT(left, -20); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& object = runtime.CreateObject("Popup");
    // At -2.7 the label's centre is 540 - 518.4 = 21.6 pixels from the left edge, so about half of
    // its text would lie outside unless it is moved.
    object.GetTransform().SetPosition({c.x, 0, 0});
    object.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    auto& label = object.AddComponent<engine::TextLabel>("+1,000");
    label.SetFontSize(60);
    label.SetKeptOnScreen(c.kept);
    float left = 1e9f;
    float right = -1e9f;
    for (const auto& t : Frame()) {
      for (const auto& v : t.corners) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
      }
    }
    // The 12 pixels in the cases allow for the gap between the ink and the text's measured width,
    // which is what is kept on the screen.
    c.expect(left, right);
    runtime.Destroy(object);
    runtime.Step(0.016f);
  }
}

// The page is made at its size, its file's rows sent in strips from the top, then the font's region over
// them: the Latin-1 rows, then the rest.
TEST_F(RendererTest, MakesThePageFromItsFileInStripsThenSendsTheFontOverIt) {
  // No frame has been drawn yet: the page and the font are sent while the renderer is being made.
  // The backdrop has no texture so far.
  EXPECT_EQ(sink.created, 1);
  ASSERT_EQ(sink.textures.size(), 1u);
  EXPECT_EQ(sink.textures.begin()->second, PAGE_WIDTH);
  EXPECT_TRUE(sink.opaque.empty());
  const engine::BakedFont& font = renderer->Font();
  ASSERT_GE(sink.updates.size(), 3u);
  int y = 0;
  // The last two uploads are the font's, so the loop stops before them. Each strip has to start at
  // the row where the one before ended, and together they cover all 1088 rows.
  for (std::size_t i = 0; i + 2 < sink.updates.size(); ++i) {
    const RecordingSink::Update& strip = sink.updates[i];
    EXPECT_EQ(std::make_pair(strip.x, strip.y), std::make_pair(0, y));
    EXPECT_EQ(strip.pixels.width, PAGE_WIDTH);
    EXPECT_LE(strip.pixels.height, engine::PngTextureLoader::STRIP_ROWS);
    y += strip.pixels.height;
  }
  EXPECT_EQ(y, PAGE_HEIGHT);
  const RecordingSink::Update& latin = sink.updates[sink.updates.size() - 2];
  const RecordingSink::Update& extra = sink.updates.back();
  EXPECT_EQ(std::make_pair(latin.x, latin.y), std::make_pair(0, 64));
  EXPECT_EQ(latin.y + latin.pixels.height, font.ExtraY());
  EXPECT_EQ(std::make_pair(extra.x, extra.y), std::make_pair(font.ExtraX(), font.ExtraY()));
  EXPECT_EQ(extra.y + extra.pixels.height, 64 + 1024);
  EXPECT_EQ(renderer->TextureBytes(), std::size_t{PAGE_WIDTH} * PAGE_HEIGHT * 4);
  // Copied, because uploads added by the frames below could move the list's contents and leave the
  // reference latin pointing nowhere.
  const engine::Pixmap latinPixels = latin.pixels;
  Frame();
  Frame();
  EXPECT_EQ(std::count_if(sink.updates.begin(), sink.updates.end(),
                          [&](const RecordingSink::Update& u) { return u.pixels.pixels == latinPixels.pixels; }),
            1)
      << "the Latin-1 rows are sent once";
}

// A change of the shown texts re-bakes the font's letters past Latin-1 before the next frame and sends
// that part of the page again, once; a label already on screen draws the new glyphs in that frame.
TEST_F(RendererTest, ReBakesAndResendsTheGlyphsOfNewShownTextsOnceBeforeTheFrame) {
  SceneObject& canvas = CanvasRoot(0);
  SceneObject& object = runtime.CreateObject("Label", &canvas);
  object.GetTransform().SetLocalPosition({540, 960, 0});
  object.AddComponent<engine::UiRect>(600, 100);
  // The label stays untouched for the whole test; only the runtime's shown texts change, and they
  // decide whether this letter has a glyph of its own.
  object.AddComponent<engine::TextLabel>("\xEC\x8B\x9C");  // 시
  const engine::BakedFont& font = renderer->Font();
  const engine::TextureId page = sink.lastTexture;
  // Whether the frame drew the label's one glyph from the part of the page baked on demand.
  const auto drawnFromTheBakedPart = [&](const std::vector<RecordingSink::Triangle>& triangles) {
    // Letters baked on demand lie below the Latin-1 rows, so their v is at least this. When the
    // syllable is not baked the label draws '?' instead, whose v is smaller.
    const float top = static_cast<float>(font.ExtraY()) / PAGE_HEIGHT;
    return triangles.size() == 2 && triangles[0].corners[0].v >= top;
  };
  struct Case {
    const char* texts;
    bool hangul;
  };
  // The middle case takes the syllable away again, and the last brings back a letter baked once
  // before, which must be baked and sent anew.
  const Case cases[] = {{"\xEC\x8B\x9C\xEC\x9E\x91", true}, {"Ciao", false}, {"\xEC\x8B\x9C", true}};
  std::size_t sent = sink.updates.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts);
    runtime.Texts().Set(c.texts);
    // Frame has to run before the checks below it, since the bake happens as the frame is drawn,
    // not when the texts are set.
    EXPECT_EQ(drawnFromTheBakedPart(Frame()), c.hangul);
    EXPECT_EQ(font.Has(0xC2DC), c.hangul);
    // Raises the expected count by one for this case, so a second upload in the same frame would
    // fail too.
    ASSERT_EQ(sink.updates.size(), ++sent);
    const RecordingSink::Update& update = sink.updates.back();
    EXPECT_EQ(update.texture, page);
    EXPECT_EQ(update.x, font.ExtraX());
    EXPECT_EQ(update.y, font.ExtraY());
    EXPECT_EQ(update.pixels.pixels, font.ExtraPixels().pixels);
    Frame();
    EXPECT_EQ(sink.updates.size(), sent) << "the same texts are not baked again";
  }
}

TEST_F(RendererTest, SendsATextureOfItsOwnWhenFirstDrawnAndGivesItBackOnceUndrawn) {
  SceneObject& canvas = CanvasRoot(-10);
  SceneObject& backdrop = UiImage(canvas, {540, 960, 0}, 1080, 1920, Color::White(), "backdrop");
  Sprite("wide", {0, 0, 0}, 0);
  // Only the page exists before the first frame. The backdrop's texture is then found as the last
  // in the map, as the sink gives a newer texture a higher number.
  const engine::TextureId page = sink.textures.begin()->first;

  const auto triangles = Frame();
  ASSERT_EQ(sink.textures.size(), 2u);
  const engine::TextureId own = sink.textures.rbegin()->first;
  EXPECT_EQ(sink.textures.at(own), BACKDROP_WIDTH);
  EXPECT_EQ(sink.opaque, (std::set<engine::TextureId>{own}));  // as its index says
  // The backdrop's canvas first, over its own texture, then the world over the page.
  EXPECT_EQ(sink.drawTextures, (std::vector<engine::TextureId>{own, page}));
  EXPECT_FLOAT_EQ(triangles[0].corners[1].u, 1.0f);  // its texture coordinates span its own texture
  EXPECT_EQ(renderer->TextureBytes(), std::size_t{PAGE_WIDTH} * PAGE_HEIGHT * 4 + BACKDROP_WIDTH * BACKDROP_HEIGHT * 4);

  // Hidden: kept for a while (a panel that closes and opens again), then given back.
  backdrop.SetActive(false);
  // Starts at 1 and so draws one frame fewer than the limit, which must still keep the texture.
  // The single frame after the check reaches the limit and gives it back.
  for (int i = 1; i < engine::TextureCache::IDLE_FRAMES; ++i) Frame();
  EXPECT_EQ(sink.textures.size(), 2u);
  Frame();
  EXPECT_EQ(sink.textures.size(), 1u);
  EXPECT_EQ(renderer->TextureBytes(), std::size_t{PAGE_WIDTH} * PAGE_HEIGHT * 4);
  EXPECT_EQ(sink.created, 2);

  backdrop.SetActive(true);
  Frame();
  EXPECT_EQ(sink.created, 3);
  EXPECT_EQ(sink.drawTextures.size(), 2u);
  // The backdrop was made twice but never held twice at once, so the peak is the page's 4456448
  // bytes plus one backdrop's 8192.
  EXPECT_EQ(renderer->PeakTextureBytes(),
            std::size_t{PAGE_WIDTH} * PAGE_HEIGHT * 4 + BACKDROP_WIDTH * BACKDROP_HEIGHT * 4);
}

TEST_F(RendererTest, SkipsAPictureWhoseTextureIsUnreadableAndSaysSoOnce) {
  // Removed after the renderer has read the index, so the picture is still known and the failure
  // comes only when its texture is first wanted.
  std::filesystem::remove(folder.Path() / "backdrop.png");
  engine::Log::Clear();
  UiImage(CanvasRoot(0), {540, 960, 0}, 1080, 1920, Color::White(), "backdrop");
  Sprite("wide", {0, 0, 0}, 0);
  EXPECT_EQ(Frame().size(), 2u);
  Frame();
  EXPECT_EQ(LinesSaying("cannot be drawn"), 1);
}

// Files that arrive when the test says so; remembers what was asked for.
class ArrivingFiles : public engine::LazyFiles {
 public:
  bool Ready(const std::filesystem::path& path) override {
    // Noted on every call, ready or not, so the tests can count how often the renderer asks as
    // well as for what.
    asked.push_back(path.filename().string());
    return arrived;
  }
  bool arrived = false;
  std::vector<std::string> asked;
};

TEST_F(RendererTest, LeavesOutATextureStillOnItsWayAndDrawsItOnceItHasArrived) {
  ArrivingFiles files;
  // Replaces the fixture's renderer with one that waits for files. The sink is the same, so its
  // totals include what the first renderer sent.
  renderer.emplace(sink, folder.Path(), BRINEWICK_FONT_FILE, std::filesystem::path{}, &files);
  engine::Log::Clear();
  UiImage(CanvasRoot(0), {540, 960, 0}, 1080, 1920, Color::White(), "backdrop");
  Sprite("wide", {0, 0, 0}, 0);

  EXPECT_EQ(Frame().size(), 2u);  // the page's sprite only
  EXPECT_EQ(Frame().size(), 2u);
  // Asked once in each frame while the file is on its way. A wait is not a failure, so nothing may
  // be logged about it.
  EXPECT_EQ(files.asked, (std::vector<std::string>{"backdrop.png", "backdrop.png"}));
  files.arrived = true;
  EXPECT_EQ(Frame().size(), 4u);
  EXPECT_EQ(LinesSaying("cannot be drawn"), 0);
  Frame();
  // Two frames of waiting and the one in which the file had arrived make three.
  EXPECT_EQ(files.asked.size(), 3u);  // not asked again once sent
}

TEST_F(RendererTest, SkipsPicturesTheAtlasLacksAndSaysSoOnce) {
  engine::Log::Clear();
  Sprite("nowhere", {0, 0, 0}, 0);
  Sprite("wide", {0, 0, 0}, 0);
  EXPECT_EQ(Frame().size(), 2u);
  Frame();
  // The unknown picture was drawn in two frames but may be named only once, so a lasting mistake
  // does not fill the log frame after frame.
  EXPECT_EQ(LinesSaying("nowhere"), 1);
}

TEST_F(RendererTest, SavesTheScreenAsA24BitPng) {
  // Two pixels side by side, four bytes each. The saved file keeps three channels, so the alphas
  // are dropped.
  sink.screen = {2, 1, {10, 20, 30, 255, 40, 50, 60, 255}};
  const auto path = folder.Path() / "shot.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path));
  int width = 0, height = 0, channels = 0;
  // Reads the channel count from the file's own header; a decoded picture may have been widened to
  // RGBA and would not show it.
  ASSERT_TRUE(stbi_info(path.c_str(), &width, &height, &channels));
  EXPECT_EQ(channels, 3);
  const auto read = engine::PngFile::Read(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->At(1, 0)[0], 40);
  EXPECT_EQ(read->At(1, 0)[2], 60);
}

TEST(BakedFontText, TheWhiteBlockIsWhiteOneTexelBeyondItsRegionSoStretchedBlocksKeepHardEdges) {
  const engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(256, 256);
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas);
  const engine::AtlasRegion& white = font.White();
  ASSERT_GT(white.width, 0);
  for (const char* texts : {"", "\xEC\x8B\x9C"}) {  // as made, and after a bake
    SCOPED_TRACE(texts);
    font.BakeGlyphsOf(texts);
    // Runs one texel past the block on each side. Smoothed sampling at the block's edge blends in
    // the neighbouring texel, and a clear one there would soften the edge of a stretched block.
    for (int y = white.y - 1; y <= white.y + white.height; ++y) {
      for (int x = white.x - 1; x <= white.x + white.width; ++x) {
        // The block's place is given in page texels, while the extra pixels start at their own
        // corner, so that corner is subtracted.
        const std::uint8_t* texel = font.ExtraPixels().At(x - font.ExtraX(), y - font.ExtraY());
        // The four bytes joined by "and" give 255 only when each of them is 255.
        ASSERT_EQ(texel[0] & texel[1] & texel[2] & texel[3], 255) << "texel " << x << "," << y;
      }
    }
  }
}

TEST(BakedFontText, ReadsUtf8CodePoints) {
  struct Case {
    const char* text;
    std::vector<std::uint32_t> codes;
  };
  // The two bytes C3 A9 give 0xE9: 3 times 64 from the first plus 0x29 from the second. A lead
  // byte with nothing after it and a continuation byte on its own each become one '?', and reading
  // goes on with the next byte.
  const Case cases[] = {
      {"Ab", {'A', 'b'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x82\xAC!", {0x20AC, '!'}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xC3", {'?'}},
      {"\x80x", {'?', 'x'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::uint32_t> codes;
    const std::string_view text = c.text;
    // NextCodePoint moves at past what it read, and the loop has no step of its own, so it must
    // advance on broken bytes too or the loop would not end.
    for (std::size_t at = 0; at < text.size();) codes.push_back(engine::BakedFont::NextCodePoint(text, at));
    EXPECT_EQ(codes, c.codes);
  }
}

TEST(GameAreaFit, KeepsTheLargestCentredPortraitBox) {
  struct Case {
    int w, h;
    engine::GameArea expected;
  };
  // The box is 9 wide to 16 high. At 1920 x 1080 the width is 1080 × 9 / 16 = 607.5, rounded to
  // 608, leaving 1312 to split into 656 on each side. At 540 x 1200 the width decides: the height
  // is 960, with 120 above and below. A window of no size still gets a box of 1 x 1.
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},
      {1920, 1080, {656, 0, 608, 1080}},
      {1000, 1000, {218, 0, 563, 1000}},
      {540, 1200, {0, 120, 540, 960}},
      {0, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const auto area = engine::GameArea::Fit(c.w, c.h);
    EXPECT_EQ(area.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(area.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(area.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(area.height, c.expected.height) << c.w << "x" << c.h;
  }
}

}  // namespace

TEST_F(RendererTest, DrawsAPictureFileWholeAndReadsItAgainOnceRewritten) {
  const std::filesystem::path file = folder.Path() / "shot.png";
  auto write = [&](int width) {
    // The width doubles as a marker: the sink records each texture's width, so a file read again
    // shows as 12 instead of 8.
    ASSERT_TRUE(engine::PngFile::WriteRgb(file, width, 6, std::vector<std::uint8_t>(std::size_t(width) * 6 * 3, 80)));
    // A rewrite within the file system's clock step still counts as a change.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(width));
  };
  write(8);
  SceneObject& canvas = CanvasRoot(0);
  SceneObject& shot = UiImage(canvas, {540, 960, 0}, 90, 160, Color::White());
  shot.FindComponent<engine::Image>()->SetPictureFile(file);

  const auto triangles = Frame();
  ASSERT_EQ(sink.textures.size(), 2u);
  const engine::TextureId first = sink.textures.rbegin()->first;
  EXPECT_EQ(sink.textures.at(first), 8);
  // The image covers its rectangle with the file's own texture, so the page is not drawn from at
  // all in this frame.
  EXPECT_EQ(sink.drawTextures, (std::vector<engine::TextureId>{first}));
  ASSERT_EQ(triangles.size(), 2u);
  // The whole picture, its top row at the rect's top.
  EXPECT_EQ(std::make_pair(triangles[0].corners[0].u, triangles[0].corners[0].v), std::make_pair(0.0f, 1.0f));
  // Corner 0 is the bottom-left of the rectangle and corner 2 the top-right, where v is 0 because
  // the picture's first row is at the top.
  EXPECT_EQ(std::make_pair(triangles[0].corners[2].u, triangles[0].corners[2].v), std::make_pair(1.0f, 0.0f));

  Frame();
  EXPECT_EQ(sink.created, 2);  // unchanged: not sent again
  write(12);
  Frame();
  EXPECT_EQ(sink.created, 3);
  // Three textures have been made by now but two are held: the one with the old contents was given
  // back when the new one came.
  EXPECT_EQ(sink.textures.size(), 2u);
  EXPECT_EQ(sink.textures.rbegin()->second, 12);

  shot.SetActive(false);  // undrawn: given back at the end of that frame
  // One undrawn frame is enough here, unlike the atlas's own textures, which are kept for
  // TextureCache::IDLE_FRAMES.
  Frame();
  EXPECT_EQ(sink.textures.size(), 1u);
}
