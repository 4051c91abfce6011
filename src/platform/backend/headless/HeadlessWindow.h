#pragma once

#include "platform/backend/AppWindow.h"

namespace engine {

// A window with no screen, for tests of what a program does around its loop: its drawable has a fixed
// size, and the test taps, presses keys and minimizes it as a player would.
class HeadlessWindow final : public AppWindow {
 public:
  HeadlessWindow(int width, int height) : width_(width), height_(height) {}

  // A press at drawable pixels from the top left.
  void Tap(float x, float yFromTop) { TapAt(x, yFromTop); }
  void Press(Key key) { PressKey(key); }
  // Minimized (or sent to the background) and back.
  void Minimize(bool minimized) { SetPaused(minimized); }

 private:
  void Refit() override { Fit(width_, height_); }

  int width_;
  int height_;
};

}  // namespace engine
