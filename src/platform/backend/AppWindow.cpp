/*
 * Turns a backend's drawable size, presses, keys and pause changes into calls on the attached
 * runtime. Fit stores the height and area that TapAt later uses to place a press, so Fit has to
 * follow a size change before the next press. Until Attach, presses and keys are dropped.
 */
#include "platform/backend/AppWindow.h"

#include "platform/loop/Runtime.h"

namespace engine {

void AppWindow::Attach(Runtime& runtime) {
  runtime_ = &runtime;
  Refit();
}

const GameArea& AppWindow::Fit(int drawableWidth, int drawableHeight) {
  drawableHeight_ = drawableHeight;
  area_ = GameArea::Fit(drawableWidth, drawableHeight);
  if (runtime_) runtime_->SetScreenSize(area_.width, area_.height);
  return area_;
}

void AppWindow::TapAt(float drawableX, float drawableYFromTop) {
  // The game counts rows from the bottom.
  const float y = static_cast<float>(drawableHeight_) - drawableYFromTop;
  // With a height of 900 and an area at x 100, y 0, a press at (150, 200) from the top has y 700
  // and is queued as (50, 700).
  if (!runtime_ || !area_.Contains(drawableX, y)) return;
  runtime_->GetInput().QueueTap(drawableX - static_cast<float>(area_.x), y - static_cast<float>(area_.y));
}

void AppWindow::PressKey(Key key) {
  if (runtime_) runtime_->GetInput().QueueKey(key);
}

void AppWindow::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (runtime_) runtime_->NotifyApplicationPaused(paused);  // saves on the way out
  if (pauseChanged_) pauseChanged_(paused);
}

}  // namespace engine
