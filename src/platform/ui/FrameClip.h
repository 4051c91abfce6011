#pragma once

#include <functional>

namespace engine {

// An authored animation: every frame it plays, `sample` applies the clip's key values at the normalised
// time t in [0, 1] (a fade sets a canvas group's alpha from t). The frame that reaches the end samples
// exactly t = 1 and then calls `onEnd`, once.
struct FrameClip {
  float duration = 0;
  std::function<void(float t)> sample{};
  std::function<void()> onEnd{};
};

}  // namespace engine
