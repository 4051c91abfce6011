#pragma once

#include <functional>
#include <memory>

#include "platform/backend/AppWindow.h"
#include "platform/render/gles/GlesRenderSink.h"

struct EmscriptenKeyboardEvent;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenUiEvent;
struct EmscriptenVisibilityChangeEvent;

namespace engine {

// The page's canvas (#canvas) with a WebGL 1 context: it fills the browser's window, its drawable has a
// pixel for each of the screen's (device pixel ratio), and the game is letterboxed to 9:16 inside it.
// Turns the page's input into the runtime's taps and keys: touches and mouse presses at their game-area
// pixel (a touch is never also a click); the left and right arrows, Return and keypad Enter as key
// presses. Hiding the page (another tab, the home screen)
// pauses the application, which saves; showing it again resumes.
class WebCanvas final : public AppWindow {
 public:
  // Throws std::runtime_error when the browser gives no WebGL context.
  WebCanvas();
  ~WebCanvas() override;
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Called inside the first touch, click or key press, where the browser lets a page start sound.
  void OnFirstGesture(std::function<void()> callback) { firstGesture_ = std::move(callback); }

  GlesRenderSink& Sink() { return *sink_; }

 private:
  static int Resized(int type, const EmscriptenUiEvent* event, void* self);
  static int Touched(int type, const EmscriptenTouchEvent* event, void* self);
  static int Clicked(int type, const EmscriptenMouseEvent* event, void* self);
  static int KeyPressed(int type, const EmscriptenKeyboardEvent* event, void* self);
  static int VisibilityChanged(int type, const EmscriptenVisibilityChangeEvent* event, void* self);

  void Refit() override;
  void Gesture();
  // A press at canvas CSS pixels from the top left.
  void TapAtCss(double cssX, double cssY);

  long context_ = 0;
  std::unique_ptr<GlesRenderSink> sink_;
  double cssWidth_ = 1;
  double cssHeight_ = 1;
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  std::function<void()> firstGesture_;
};

}  // namespace engine
