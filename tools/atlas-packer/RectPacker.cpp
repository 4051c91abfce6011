#include "RectPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace atlas {
namespace {

std::optional<Packing> TryPack(const std::vector<RectPacker::Size>& sizes, int padding, int width, int height) {
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
  std::vector<stbrp_rect> rects(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    rects[i].w = sizes[i].width + padding;
    rects[i].h = sizes[i].height + padding;
  }
  stbrp_context context;
  // The sheet is shrunk by the padding so that every rectangle keeps `padding` pixels to the far edges too.
  stbrp_init_target(&context, width - padding, height - padding, nodes.data(), static_cast<int>(nodes.size()));
  if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;
  Packing packing{width, height, std::vector<Placement>(sizes.size())};
  for (const stbrp_rect& rect : rects) {
    const auto i = static_cast<std::size_t>(rect.id);
    packing.placements[i] = {rect.x + padding, rect.y + padding, sizes[i].width, sizes[i].height};
  }
  return packing;
}

}  // namespace

std::optional<Packing> RectPacker::Pack(const std::vector<Size>& sizes, int padding, int maxSize) {
  for (const Size& size : sizes) {
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
  }
  // For each power-of-two width, the lowest height (in steps of HEIGHT_STEP) that holds them; the sheet
  // of least area wins, the narrower on a tie.
  std::optional<Packing> best;
  for (int width = HEIGHT_STEP; width <= maxSize; width *= 2) {
    for (int height = HEIGHT_STEP; height <= maxSize; height += HEIGHT_STEP) {
      if (best && static_cast<long>(width) * height >= static_cast<long>(best->width) * best->height) break;
      if (auto packing = TryPack(sizes, padding, width, height)) {
        best = std::move(packing);
        break;
      }
    }
  }
  return best;
}

}  // namespace atlas
