#pragma once

#include <functional>

#include "platform/scene/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

class SceneObject;

struct TweenOptions {
  float delay = 0;
  Ease ease = Ease::LINEAR;
  int pingPongLoops = 0;  // round trips; Tween::FOREVER for endless
  std::function<void()> onComplete{};
};

// Tweens of scene objects: each belongs to its object, ends when the object is destroyed, and starts
// from the object's state when its delay is over.
class Tweener {
 public:
  using Id = TweenSystem::Id;

  static Id Move(SceneObject& object, Vector3 worldTarget, float duration, TweenOptions options = {});
  // One world axis: 0 x, 1 y, 2 z.
  static Id MoveAxis(SceneObject& object, int axis, float worldTarget, float duration, TweenOptions options = {});
  static Id MoveX(SceneObject& o, float x, float d, TweenOptions p = {}) { return MoveAxis(o, 0, x, d, std::move(p)); }
  static Id MoveY(SceneObject& o, float y, float d, TweenOptions p = {}) { return MoveAxis(o, 1, y, d, std::move(p)); }
  // Local rotation about z, in degrees.
  static Id RotateZ(SceneObject& object, float degrees, float duration, TweenOptions options = {});
  static Id Scale(SceneObject& object, Vector3 localScale, float duration, TweenOptions options = {});
  // A plain value owned by the object, handed to `onValue` on every step.
  static Id Value(SceneObject& owner, float from, float to, float duration, std::function<void(float)> onValue,
                  TweenOptions options = {});

  // The alpha of the object's colour: its canvas group if it has one, else its sprite, image or text.
  // An object with none of them gets no tween (0 is returned).
  static Id Alpha(SceneObject& object, float alpha, float duration, TweenOptions options = {});

  static void Cancel(SceneObject& object);
  static bool IsTweening(SceneObject& object);
};

}  // namespace engine
