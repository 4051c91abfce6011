#pragma once

#include <functional>
#include <utility>

#include "platform/scene/Component.h"

namespace brinewick {

// Scene wiring that keeps one piece of the look in step with the game's state every frame (a lock over
// a box still for sale, a label that repeats another); what it reads it holds by handle.
class FrameHook : public engine::Component {
 public:
  explicit FrameHook(std::function<void()> onFrame) : onFrame_(std::move(onFrame)) {}

 protected:
  void Started() override { onFrame_(); }
  void Update(float) override { onFrame_(); }

 private:
  std::function<void()> onFrame_;
};

}  // namespace brinewick
