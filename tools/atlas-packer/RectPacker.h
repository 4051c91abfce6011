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

// Places rectangles `padding` pixels apart (and from the sheet's edges) in the smallest power-of-two
// sheet, no more than maxSize on a side, that holds them all; nullopt when none does.
class RectPacker {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  static std::optional<Packing> Pack(const std::vector<Size>& sizes, int padding, int maxSize);
};

}  // namespace atlas
