#include "platform/render/TextureAtlas.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/render/PngFile.h"

namespace engine {

std::optional<TextureAtlas> TextureAtlas::Load(const std::filesystem::path& folder) {
  TextureAtlas atlas;
  try {
    std::ifstream in(folder / "atlas.json");
    if (!in) throw std::runtime_error("missing");
    const nlohmann::json index = nlohmann::json::parse(in);
    for (const auto& [name, entry] : index.at("pictures").items()) {
      atlas.regions_[name] = {entry.at("x"),           entry.at("y"),           entry.at("width"),
                              entry.at("height"),      entry.at("sourceWidth"), entry.at("sourceHeight")};
    }
  } catch (const std::exception& error) {
    Log::Error("cannot read the atlas index in " + folder.string() + ": " + error.what());
    return std::nullopt;
  }
  std::optional<Pixmap> page = PngFile::Read(folder / "atlas.png");
  if (!page) return std::nullopt;
  for (const auto& [name, region] : atlas.regions_) {
    if (region.x < 0 || region.y < 0 || region.x + region.width > page->width || region.y + region.height > page->height) {
      Log::Error("the atlas region of " + name + " lies outside its page");
      return std::nullopt;
    }
  }
  atlas.page_ = std::move(*page);
  return atlas;
}

TextureAtlas TextureAtlas::FontOnly(int width, int height) {
  TextureAtlas atlas;
  atlas.page_ = {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
  atlas.regions_[FONT_REGION] = {0, 0, width, height, static_cast<float>(width), static_cast<float>(height)};
  return atlas;
}

const AtlasRegion* TextureAtlas::Find(const std::string& name) const {
  const auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace engine
