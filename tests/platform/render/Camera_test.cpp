/*
 * Checks that the camera puts a ten-unit-tall world on screens of two sizes with y growing upward,
 * and that the way back returns the same point.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"

using engine::Camera;
using engine::Vector3;

TEST(Camera, TheWorldIsTenUnitsTallAndCentredOnTheScreen) {
  struct Case {
    int width, height;
    Vector3 world, screen;
  };
  for (const Case& c : {Case{1080, 1920, {0, 0, 0}, {540, 960, 0}},
                        Case{1080, 1920, {0, 5, 0}, {540, 1920, 0}},
                        Case{1080, 1920, {-2.8125f, -5, 0}, {0, 0, 0}},
                        Case{540, 960, {1, -1, 0}, {366, 384, 0}}}) {
    // At 540 x 960 a unit is 96 pixels, so (1, -1) lands at 270 + 96 = 366 and 480 - 96 = 384.
    const Camera camera(c.width, c.height);
    const Vector3 screen = camera.WorldToScreen(c.world);
    EXPECT_FLOAT_EQ(screen.x, c.screen.x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(screen.y, c.screen.y) << c.width << "x" << c.height;
    const Vector3 world = camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-5f);
    EXPECT_NEAR(world.y, c.world.y, 1e-5f);
  }
  EXPECT_FLOAT_EQ(Camera(1080, 1920).PixelsPerUnit(), 192);
}
