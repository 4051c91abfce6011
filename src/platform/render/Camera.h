#pragma once

#include "platform/scene/Vector3.h"

namespace engine {

// The world camera over a screen: centred on the origin, WORLD_HEIGHT units tall, screen pixels with
// the origin at the bottom left.
class Camera {
 public:
  static constexpr float WORLD_HEIGHT = 10.0f;

  Camera(int screenWidth, int screenHeight) : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

  float PixelsPerUnit() const { return static_cast<float>(screenHeight_) / WORLD_HEIGHT; }
  Vector3 ScreenToWorld(Vector3 screen) const;
  Vector3 WorldToScreen(Vector3 world) const;

 private:
  int screenWidth_;
  int screenHeight_;
};

}  // namespace engine
