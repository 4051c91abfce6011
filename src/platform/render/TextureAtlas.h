#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/Pixmap.h"

namespace engine {

// Where a picture sits in the atlas page, in page pixels from the top left, and the size it was drawn
// at (world sprites are sized from that: 100 pixels to the world unit, whatever the atlas scaled it to).
struct AtlasRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  float sourceWidth = 0;
  float sourceHeight = 0;
};

// The one texture the game draws from: the packed pictures and the regions the packer reserved for
// the game to fill (the baked font), as written by tools/atlas-packer (atlas.png + atlas.json).
class TextureAtlas {
 public:
  static constexpr const char* FONT_REGION = "@font";

  // Reads DIR/atlas.json and DIR/atlas.png; nullopt (and a logged error) when either is missing or bad.
  static std::optional<TextureAtlas> Load(const std::filesystem::path& folder);
  // An empty page with only a reserved font region, for a game without its pictures.
  static TextureAtlas FontOnly(int width, int height);

  const Pixmap& Page() const { return page_; }
  Pixmap& Page() { return page_; }
  // Null when there is no such picture.
  const AtlasRegion* Find(const std::string& name) const;

 private:
  Pixmap page_;
  std::unordered_map<std::string, AtlasRegion> regions_;
};

}  // namespace engine
