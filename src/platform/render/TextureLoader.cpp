/*
 * Checks a decoded picture's dimensions against the shape asked for, logging the reason for a
 * refusal.
 */
#include "platform/render/TextureLoader.h"

#include <string>

#include "platform/log/Log.h"

namespace engine {

bool TextureLoader::Fits(const std::filesystem::path& file, int width, int height, const TextureShape& shape) {
  if (width <= 0 || height <= 0) {
    Log::Error("cannot read the picture " + file.string() + ": it has no pixels");
    return false;
  }
  // A shape width of 0 accepts whatever size the file has; otherwise both sides must match
  // exactly.
  if (shape.width != 0 && (width != shape.width || height != shape.height)) {
    Log::Error("the picture " + file.string() + " is " + std::to_string(width) + "x" + std::to_string(height) +
               ", not the " + std::to_string(shape.width) + "x" + std::to_string(shape.height) + " its index gives");
    return false;
  }
  return true;
}

}  // namespace engine
