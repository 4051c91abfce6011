#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace atlas {

// One picture of the manifest, RGBA8, at its manifest size.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  bool placeholder = false;
};

// The packed atlas: RGBA8 pixels, top row first, and its index
// {"width", "height", "pictures": {name: {x, y, width, height, sourceWidth, sourceHeight, placeholder}}}.
struct Sheet {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  nlohmann::json index;
};

class PictureSheet {
 public:
  // Multiplies each pixel's colour by its alpha (RGBA8), as the game blends.
  static void Premultiply(std::vector<unsigned char>& pixels);
  // Whether every pixel (RGBA8) has alpha 255.
  static bool Opaque(const std::vector<unsigned char>& pixels);
  // A magenta and black checkerboard, impossible to take for finished art.
  static std::vector<unsigned char> Placeholder(int width, int height);
  static std::vector<unsigned char> Resize(const std::vector<unsigned char>& pixels, int width, int height,
                                           int newWidth, int newHeight);
  // Packs the pictures, each scaled by its entry of `scales` and with its edge pixels repeated into the
  // padding so that filtering at the border never reads a neighbour, and the reserved regions at their
  // own size; nullopt when they do not fit maxSize.
  static std::optional<Sheet> Build(const std::vector<Picture>& pictures, const std::vector<float>& scales,
                                    const std::vector<Picture>& reserved, int padding, int maxSize);
};

}  // namespace atlas
