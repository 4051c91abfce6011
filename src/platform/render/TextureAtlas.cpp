#include "platform/render/TextureAtlas.h"

#include <string_view>
#include <nlohmann/json.hpp>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"

namespace engine {

std::optional<TextureAtlas> TextureAtlas::Load(const std::filesystem::path& folder) {
  TextureAtlas atlas;
  atlas.folder_ = folder;
  try {
    const std::optional<std::string> text = FileIo::Read(folder / "atlas.json");
    if (!text) throw std::runtime_error("missing");
    const nlohmann::json index = nlohmann::json::parse(std::string_view(*text));  // a view: the parser the others use
    for (const auto& texture : index.at("textures")) {
      atlas.textures_.push_back({texture.at("file"), texture.at("width"), texture.at("height"), texture.value("opaque", false)});
    }
    if (atlas.textures_.empty()) throw std::runtime_error("no textures");
    for (const auto& [name, entry] : index.at("pictures").items()) {
      atlas.regions_[name] = {entry.at("texture"), entry.at("x"),           entry.at("y"),
                              entry.at("width"),   entry.at("height"),      entry.at("sourceWidth"),
                              entry.at("sourceHeight")};
    }
  } catch (const std::exception& error) {
    Log::Error("cannot read the atlas index in " + folder.string() + ": " + error.what());
    return std::nullopt;
  }
  for (const auto& [name, region] : atlas.regions_) {
    const bool known = region.texture >= 0 && region.texture < static_cast<int>(atlas.textures_.size());
    const AtlasTexture* texture = known ? &atlas.textures_[static_cast<std::size_t>(region.texture)] : nullptr;
    if (!texture || region.x < 0 || region.y < 0 || region.x + region.width > texture->width ||
        region.y + region.height > texture->height) {
      Log::Error("the atlas region of " + name + " lies outside its texture");
      return std::nullopt;
    }
  }
  if (!std::filesystem::exists(atlas.FileOf(PAGE))) {
    Log::Error("the atlas page " + atlas.FileOf(PAGE).string() + " is missing");
    return std::nullopt;
  }
  return atlas;
}

std::filesystem::path TextureAtlas::FileOf(int texture) const {
  return folder_ / textures_[static_cast<std::size_t>(texture)].file;
}

TextureAtlas TextureAtlas::FontOnly(int width, int height) {
  TextureAtlas atlas;
  atlas.textures_.push_back({"", width, height});
  atlas.regions_[FONT_REGION] = {PAGE, 0, 0, width, height, static_cast<float>(width), static_cast<float>(height)};
  return atlas;
}

const AtlasRegion* TextureAtlas::Find(const std::string& name) const {
  const auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace engine
