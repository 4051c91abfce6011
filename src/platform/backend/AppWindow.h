#pragma once

#include <functional>

#include "platform/loop/Input.h"
#include "platform/render/GameArea.h"

namespace engine {

class Runtime;

// What every backend's window gives a program (docs/backends.md): the game letterboxed to 9:16 in its
// drawable, the player's input as the runtime's taps and keys, and pause when the game leaves the
// screen. A backend measures its drawable in Refit and hands events to TapAt, PressKey and SetPaused;
// the rest is done here once for all backends.
class AppWindow {
 public:
  using PauseListener = std::function<void(bool paused)>;

  virtual ~AppWindow() = default;

  // Gives the runtime the game area's size and its input, and follows the drawable from then on.
  void Attach(Runtime& runtime);
  bool Paused() const { return paused_; }
  // Called after the application has been paused (and has saved) or resumed.
  void OnPauseChanged(PauseListener listener) { pauseChanged_ = std::move(listener); }

 protected:
  // Measures the drawable and calls Fit; on Attach and whenever the backend sees its size change.
  virtual void Refit() = 0;
  // Fits the game area into a drawable of this many pixels and tells the runtime its size.
  const GameArea& Fit(int drawableWidth, int drawableHeight);
  // A press at drawable pixels, counted from the top left as windows do; on a bar it is dropped.
  void TapAt(float drawableX, float drawableYFromTop);
  // A key the game knows: a key event, never a tap.
  void PressKey(Key key);
  // Pauses (saving on the way out) or resumes the runtime, then tells the listener.
  void SetPaused(bool paused);

  const GameArea& Area() const { return area_; }

 private:
  Runtime* runtime_ = nullptr;
  GameArea area_;
  int drawableHeight_ = 1;
  bool paused_ = false;
  PauseListener pauseChanged_;
};

}  // namespace engine
