/*
 * Reads the atlas index into a list of textures and a map of named regions, and checks it before
 * handing it out. Load parses the JSON in one try block, where a thrown error is logged and
 * becomes nullopt, then tests each region against the texture it points to. Find and FileOf then
 * answer without checks of their own, relying on what Load has proved. FontOnly builds the same
 * structure by hand, without a file.
 */
#include "platform/render/TextureAtlas.h"

#include <rapidjson/document.h>
#include <stdexcept>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/text/JsonText.h"

namespace engine {
namespace {

// Whether the packer found the texture without a transparent texel; an index without the flag blends.
bool OpaqueFlag(const rapidjson::Value& texture) {
  // The flag may be absent, but a value of another type fails the whole load.
  const rapidjson::Value* opaque = JsonText::Find(texture, "opaque");
  if (!opaque) return false;
  if (!opaque->IsBool()) throw std::runtime_error("\"opaque\" is not true or false");
  return opaque->GetBool();
}

}  // namespace

std::optional<TextureAtlas> TextureAtlas::Load(const std::filesystem::path& folder) {
  TextureAtlas atlas;
  atlas.folder_ = folder;
  try {
    const std::optional<std::string> text = FileIo::Read(folder / "atlas.json");
    if (!text) throw std::runtime_error("missing");
    rapidjson::Document index;
    if (const rapidjson::ParseResult parsed = JsonText::Parse(*text, index); !parsed) {
      throw std::runtime_error(JsonText::ErrorText(parsed));
    }
    for (const auto& texture : JsonText::ArrayMember(index, "textures").GetArray()) {
      atlas.textures_.push_back({JsonText::TextMember(texture, "file"), JsonText::IntMember(texture, "width"),
                                 JsonText::IntMember(texture, "height"), OpaqueFlag(texture)});
    }
    // The page check further down looks up texture 0, so the list must not be empty by then.
    if (atlas.textures_.empty()) throw std::runtime_error("no textures");
    for (const auto& [name, entry] : JsonText::ObjectMember(index, "pictures").GetObject()) {
      // Assigning through the key means that a repeated name keeps its last entry.
      atlas.regions_[std::string(JsonText::View(name))] = {
          JsonText::IntMember(entry, "texture"),
          JsonText::IntMember(entry, "x"),
          JsonText::IntMember(entry, "y"),
          JsonText::IntMember(entry, "width"),
          JsonText::IntMember(entry, "height"),
          static_cast<float>(JsonText::NumberMember(entry, "sourceWidth")),
          static_cast<float>(JsonText::NumberMember(entry, "sourceHeight"))};
    }
  } catch (const std::exception& error) {
    Log::Error("cannot read the atlas index in " + folder.string() + ": " + error.what());
    return std::nullopt;
  }
  for (const auto& [name, region] : atlas.regions_) {
    // The index is tested before it is used: a region naming texture 3 of 3 gets a null pointer
    // here and is refused below.
    const bool known = region.texture >= 0 && region.texture < static_cast<int>(atlas.textures_.size());
    const AtlasTexture* texture = known ? &atlas.textures_[static_cast<std::size_t>(region.texture)] : nullptr;
    // A region may touch the far edge but not pass it: in a texture 1024 wide, x 1000 with width
    // 24 fits, and width 25 does not.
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

// The index is not checked, so it must be one of Textures().
std::filesystem::path TextureAtlas::FileOf(int texture) const {
  return folder_ / textures_[static_cast<std::size_t>(texture)].file;
}

TextureAtlas TextureAtlas::FontOnly(int width, int height) {
  TextureAtlas atlas;
  atlas.textures_.push_back({"", width, height});
  // The region covers the whole page and its source size equals its pixel size, so nothing is
  // scaled.
  atlas.regions_[FONT_REGION] = {PAGE, 0, 0, width, height, static_cast<float>(width), static_cast<float>(height)};
  return atlas;
}

// The pointer leads into the atlas's own map and is good only while the atlas lives.
const AtlasRegion* TextureAtlas::Find(const std::string& name) const {
  const auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace engine
