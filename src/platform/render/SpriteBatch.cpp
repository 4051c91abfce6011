/*
 * Collects vertices and 16-bit indices for the current texture and hands them to the sink as one
 * draw. AddQuad and AddFan first call Reserve, which flushes when the new vertices would not fit,
 * and only then take their base index, since a flush restarts the numbering at 0. SetTexture
 * flushes before it switches, so waiting geometry keeps the texture it was added under.
 */
#include "platform/render/SpriteBatch.h"

namespace engine {

SpriteBatch::SpriteBatch(RenderSink& sink) : sink_(sink) {
  vertices_.reserve(MAX_VERTICES);
  // Three indices per vertex are enough: a quad takes 6 for 4 vertices, the largest fan 18 for 8.
  indices_.reserve(MAX_VERTICES * 3);
}

void SpriteBatch::SetTexture(TextureId texture) {
  if (texture == texture_) return;
  Flush();
  texture_ = texture;
}

void SpriteBatch::Reserve(std::size_t vertexCount) {
  if (vertices_.size() + vertexCount > MAX_VERTICES) Flush();
}

void SpriteBatch::AddQuad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c,
                          const SpriteVertex& d) {
  Reserve(4);
  const auto base = static_cast<std::uint16_t>(vertices_.size());
  vertices_.insert(vertices_.end(), {a, b, c, d});
  indices_.insert(indices_.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                   base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
}

void SpriteBatch::AddFan(const SpriteVertex* vertices, std::size_t count) {
  if (count < 3 || count > MAX_FAN) return;
  Reserve(count);
  const auto base = static_cast<std::uint16_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  // Five vertices give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), counted from base.
  for (std::size_t i = 1; i + 1 < count; ++i) {
    indices_.insert(indices_.end(), {base, static_cast<std::uint16_t>(base + i), static_cast<std::uint16_t>(base + i + 1)});
  }
}

void SpriteBatch::Flush() {
  if (indices_.empty()) return;
  sink_.Draw(texture_, vertices_.data(), vertices_.size(), indices_.data(), indices_.size());
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
