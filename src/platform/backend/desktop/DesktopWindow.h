#pragma once

#include <memory>

#include "platform/backend/AppWindow.h"
#include "platform/render/gles/GlesRenderSink.h"

struct SDL_Window;

namespace engine {

// The game's window: SDL2 with an OpenGL ES 2 context over EGL, resizable, the game letterboxed to
// 9:16 inside it. Turns the window's input into the runtime's taps and keys: mouse clicks and touches
// at their game-area pixel; the left and right arrows, Return and keypad Enter as key presses.
class DesktopWindow final : public AppWindow {
 public:
  // Throws std::runtime_error when there is no display or no GLES 2 context.
  DesktopWindow(int width, int height, bool vsync);
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Hands this frame's events to the runtime; false once the window has been closed. Minimizing the
  // window pauses the application (as a phone does when the game goes to the background) and restoring
  // it resumes it; while paused, PumpEvents waits for the next event instead of returning at once.
  bool PumpEvents();
  void Present();
  // The display's refresh rate in Hz; 0 when it does not say.
  int RefreshRate() const;

  GlesRenderSink& Sink() { return *sink_; }

 private:
  void Refit() override;
  // A press at window coordinates, scaled to drawable pixels.
  void TapAtWindow(float windowX, float windowY);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlesRenderSink> sink_;
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
};

}  // namespace engine
