/*
 * Converts between screen pixels and world units by moving the origin between corner and centre,
 * with one scale for both axes taken from the screen's height.
 */
#include "platform/render/Camera.h"

namespace engine {

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
  const float unitsPerPixel = WORLD_HEIGHT / static_cast<float>(screenHeight_);
  return {(screen.x - screenWidth_ * 0.5f) * unitsPerPixel, (screen.y - screenHeight_ * 0.5f) * unitsPerPixel, 0};
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
  const float pixelsPerUnit = PixelsPerUnit();
  return {world.x * pixelsPerUnit + screenWidth_ * 0.5f, world.y * pixelsPerUnit + screenHeight_ * 0.5f, 0};
}

}  // namespace engine
