// The cache with textures whose texels come later (as the web's decoder sends them) or never.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/TextureCache.h"
#include "support/LogSearch.h"
#include "support/RecordingSink.h"
#include "support/ScratchFolder.h"

namespace {

using engine::TextureArrival;

// Makes its textures on the sink at once; their texels arrive as `arrival` says.
class LaterLoader : public engine::TextureLoader {
 public:
  explicit LaterLoader(engine::RenderSink& sink) : sink_(sink) {}

  // The id exists on the sink before any texel does, and the file itself is never opened. Names
  // and shapes are noted in the order asked for, so a test can see what was made and how often.
  engine::TextureId Make(const std::filesystem::path& file, const engine::TextureShape& shape) override {
    made.push_back(file.filename().string());
    shapes.push_back(shape);
    return sink_.CreateTexture(shape.width, shape.height, shape.opaque);
  }
  TextureArrival Arrival(engine::TextureId texture) override {
    // A failed texture is deleted here, before the answer goes back, so its id is already dead
    // when the caller reads FAILED.
    if (arrival == TextureArrival::FAILED) sink_.DeleteTexture(texture);
    return arrival;
  }

  // One answer for all textures, read at each call: changing it in the middle of a test also
  // changes the answer for textures made earlier.
  TextureArrival arrival = TextureArrival::COMING;
  std::vector<std::string> made;
  std::vector<engine::TextureShape> shapes;

 private:
  engine::RenderSink& sink_;
};

class TextureCacheArrivals : public ::testing::Test {
 protected:
  TextureCacheArrivals() {
    engine::Log::SetEcho(false);
    // Index 0 is the 8 by 8 page and index 1 the opaque 4 by 2 sea.png, which the tests draw with
    // Use(1).
    std::ofstream(folder.Path() / "atlas.json") << R"({"textures": [{"file": "atlas.png", "width": 8, "height": 8},
        {"file": "sea.png", "width": 4, "height": 2, "opaque": true}], "pictures": {}})";
    std::ofstream(folder.Path() / "atlas.png") << "the loader here never reads it";
    atlas = engine::TextureAtlas::Load(folder.Path());
  }

  testsupport::ScratchFolder folder;
  std::optional<engine::TextureAtlas> atlas;
  testsupport::RecordingSink sink;
  // Must stay declared after the sink, whose reference it takes when the fixture is built.
  LaterLoader loader{sink};
};

TEST_F(TextureCacheArrivals, ATextureIsLeftOutUntilItsTexelsAreThere) {
  ASSERT_TRUE(atlas);
  engine::TextureCache cache(sink, loader, *atlas);
  // The page is asked for by the constructor, before any Use; sea.png is made only at its first
  // Use.
  EXPECT_EQ(loader.made, (std::vector<std::string>{"atlas.png"}));
  EXPECT_FALSE(cache.PageArrived());
  EXPECT_EQ(cache.Use(engine::TextureAtlas::PAGE), 0u);
  EXPECT_EQ(cache.Use(1), 0u);
  EXPECT_EQ(cache.Use(1), 0u);
  EXPECT_EQ(loader.made, (std::vector<std::string>{"atlas.png", "sea.png"})) << "made once, however often drawn";
  EXPECT_TRUE(loader.shapes[1].opaque);
  EXPECT_EQ(loader.shapes[1].width, 4);
  // Four bytes a texel: 256 for the page and 32 for sea.png, counted although neither has arrived.
  EXPECT_EQ(cache.Bytes(), std::size_t{8 * 8 * 4 + 4 * 2 * 4});  // the sink holds them already

  loader.arrival = TextureArrival::THERE;
  EXPECT_TRUE(cache.PageArrived());
  EXPECT_EQ(cache.Use(1), sink.lastTexture);
  EXPECT_EQ(sink.opaque, (std::set<engine::TextureId>{sink.lastTexture}));
}

TEST_F(TextureCacheArrivals, ATextureWhoseTexelsNeverComeIsGivenBackAndSaidOnce) {
  ASSERT_TRUE(atlas);
  engine::TextureCache cache(sink, loader, *atlas);
  // The page has to arrive first, so that the failure set next falls on sea.png alone.
  loader.arrival = TextureArrival::THERE;
  ASSERT_TRUE(cache.PageArrived());
  loader.arrival = TextureArrival::FAILED;
  engine::Log::Clear();
  // Several frames, since a retry or a repeated error would show only after the first one.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(cache.Use(1), 0u);
    cache.EndFrame();
  }
  EXPECT_EQ(loader.made.size(), 2u) << "not made again";
  EXPECT_EQ(sink.textures.size(), 1u);  // the page only
  // The 32 bytes of sea.png are no longer counted.
  EXPECT_EQ(cache.Bytes(), std::size_t{8 * 8 * 4});
  EXPECT_EQ(testsupport::LogSearch::ErrorCount(), 1u);
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("sea.png cannot be drawn"));
}

TEST_F(TextureCacheArrivals, APageWhoseFileCannotBeDrawnIsReplacedByABlankOneForTheFont) {
  ASSERT_TRUE(atlas);
  // Set before the cache is built, so the page never gets any other answer.
  loader.arrival = TextureArrival::FAILED;
  engine::Log::Clear();
  engine::TextureCache cache(sink, loader, *atlas);
  ASSERT_TRUE(cache.PageArrived()) << "the labels are drawn from the page";
  EXPECT_EQ(cache.Use(engine::TextureAtlas::PAGE), sink.lastTexture);
  // Two by two texels of four bytes make the 16 bytes.
  cache.UpdatePage(0, 0, engine::Pixmap{2, 2, std::vector<std::uint8_t>(16, 255)});
  ASSERT_EQ(sink.updates.size(), 1u);
  EXPECT_EQ(sink.updates[0].texture, sink.lastTexture);
  EXPECT_EQ(sink.textures.size(), 1u);
  EXPECT_EQ(cache.Bytes(), std::size_t{8 * 8 * 4});
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("atlas.png cannot be drawn"));
}

// Only a texture on its way keeps a frame waiting: one that is there, or never will be, does not.
TEST_F(TextureCacheArrivals, OnlyATextureOnItsWayKeepsAFrameWaiting) {
  ASSERT_TRUE(atlas);
  for (const auto& [arrival, waiting] : {std::pair{TextureArrival::COMING, true}, std::pair{TextureArrival::THERE, false},
                                        std::pair{TextureArrival::FAILED, false}}) {
    // A new cache for each case, so that sea.png is made afresh and no earlier arrival or failure
    // is remembered.
    engine::TextureCache cache(sink, loader, *atlas);
    loader.arrival = arrival;
    // Cleared just before the draw, so that Waiting tells of this Use alone.
    cache.ClearWaiting();
    cache.Use(1);
    EXPECT_EQ(cache.Waiting(), waiting) << static_cast<int>(arrival);
    loader.arrival = TextureArrival::THERE;
    cache.ClearWaiting();
    cache.Use(1);
    EXPECT_FALSE(cache.Waiting()) << "once arrived, or given up: " << static_cast<int>(arrival);
  }
}

}  // namespace
