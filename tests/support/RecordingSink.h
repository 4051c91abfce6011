#pragma once

#include <vector>

#include "platform/render/RenderSink.h"

namespace testsupport {

// Keeps every draw call's triangles, as the GPU would get them.
class RecordingSink : public engine::RenderSink {
 public:
  struct Triangle {
    engine::SpriteVertex corners[3];
  };

  void UploadPage(const engine::Pixmap& page) override { uploadedWidth = page.width; }
  void BeginFrame(int width, int height) override {
    frameWidth = width;
    frameHeight = height;
    draws.clear();
  }
  void Draw(const engine::SpriteVertex* vertices, std::size_t, const std::uint16_t* indices,
            std::size_t indexCount) override {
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

  std::vector<std::vector<Triangle>> draws;
  engine::Pixmap screen;
  int uploadedWidth = 0;
  int frameWidth = 0;
  int frameHeight = 0;
};

}  // namespace testsupport
