#pragma once

#include <optional>
#include <vector>

namespace atlas {

// A rectangle placed in the atlas, in pixels from the top left.
struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Packing {
  int width = 0;
  int height = 0;
  std::vector<Placement> placements;  // in the order of the sizes given
};

// Places rectangles `padding` pixels apart (and from the sheet's edges) in the sheet of least area, no
// more than maxSize on a side, that holds them all: a power-of-two width and a height in steps of
// HEIGHT_STEP (GLES 2 and WebGL 1 take such textures without mipmaps). Nullopt when none does.
class RectPacker {
 public:
  static constexpr int HEIGHT_STEP = 16;

  struct Size {
    int width = 0;
    int height = 0;
  };

  static std::optional<Packing> Pack(const std::vector<Size>& sizes, int padding, int maxSize);
};

}  // namespace atlas
