#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Where a picture sits: its texture, its rect in that texture's pixels from the top left, and the size
// it was drawn at (world sprites are sized from that: 100 pixels to the world unit, whatever the packer
// scaled it to).
struct AtlasRegion {
  int texture = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  float sourceWidth = 0;
  float sourceHeight = 0;
};

// One texture of the atlas: a PNG of premultiplied pixels in the atlas's folder; opaque when none of
// its texels is transparent (the packer says so), so that it is drawn without blending.
struct AtlasTexture {
  std::string file;
  int width = 0;
  int height = 0;
  bool opaque = false;
};

// The textures the game draws from, as tools/atlas-packer writes them (atlas.json and its PNGs): the page
// (texture 0, which stays loaded and holds the regions the game fills: the baked font), pages of one
// scene's small pictures, and each big picture alone. Only the index is read here: the textures are
// made from their files (TextureCache).
class TextureAtlas {
 public:
  static constexpr const char* FONT_REGION = "@font";
  static constexpr int PAGE = 0;

  // Reads DIR/atlas.json; nullopt (and a logged error) when it is missing or bad, or the page's file is
  // missing.
  static std::optional<TextureAtlas> Load(const std::filesystem::path& folder);
  // A page with only a reserved font region and no file, for a game without its pictures.
  static TextureAtlas FontOnly(int width, int height);

  // The file a texture is read from; empty for the font-only page.
  std::filesystem::path FileOf(int texture) const;

  const std::vector<AtlasTexture>& Textures() const { return textures_; }
  // Null when there is no such picture.
  const AtlasRegion* Find(const std::string& name) const;

 private:
  std::filesystem::path folder_;
  std::vector<AtlasTexture> textures_;
  std::unordered_map<std::string, AtlasRegion> regions_;
};

}  // namespace engine
