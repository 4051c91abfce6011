#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/render/RenderSink.h"

namespace testsupport {

// Keeps every draw call's triangles and texture, as the GPU would get them, and the textures it holds.
class RecordingSink : public engine::RenderSink {
 public:
  struct Triangle {
    engine::SpriteVertex corners[3];
  };

  engine::TextureId CreateTexture(int width, int, bool isOpaque) override {
    textures[++lastTexture] = width;
    if (isOpaque) opaque.insert(lastTexture);
    ++created;
    return lastTexture;
  }
  void DeleteTexture(engine::TextureId texture) override {
    textures.erase(texture);
    opaque.erase(texture);
  }
  void UpdateTexture(engine::TextureId texture, int x, int y, const engine::Pixmap& pixels) override {
    updates.push_back({texture, x, y, pixels});
  }
  void BeginFrame(int width, int height) override {
    frameWidth = width;
    frameHeight = height;
    draws.clear();
    drawTextures.clear();
  }
  void Draw(engine::TextureId texture, const engine::SpriteVertex* vertices, std::size_t, const std::uint16_t* indices,
            std::size_t indexCount) override {
    drawTextures.push_back(texture);
    std::vector<Triangle>& triangles = draws.emplace_back();
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
      triangles.push_back({{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}});
    }
  }
  bool ReadPixels(engine::Pixmap& out) override {
    out = screen;
    return !screen.pixels.empty();
  }

  // Every triangle of the frame in draw order.
  std::vector<Triangle> All() const {
    std::vector<Triangle> all;
    for (const auto& draw : draws) all.insert(all.end(), draw.begin(), draw.end());
    return all;
  }

  struct Update {
    engine::TextureId texture;
    int x;
    int y;
    engine::Pixmap pixels;
  };

  std::vector<std::vector<Triangle>> draws;
  std::vector<engine::TextureId> drawTextures;  // of each draw of the frame
  std::map<engine::TextureId, int> textures;     // held now: the width each was made with
  std::set<engine::TextureId> opaque;            // those of them made opaque
  engine::TextureId lastTexture = 0;
  int created = 0;
  std::vector<Update> updates;  // every texture update, in order
  engine::Pixmap screen;
  int frameWidth = 0;
  int frameHeight = 0;
};

}  // namespace testsupport
