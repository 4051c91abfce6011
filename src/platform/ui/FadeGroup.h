#pragma once

#include "platform/scene/Component.h"

namespace engine {

// Settings over a whole UI subtree: an alpha that multiplies everything drawn under it, whether the
// buttons under it accept clicks, and whether they take taps at all (when not, taps pass through them
// to whatever lies below, in the UI or the world). Nested groups combine; a disabled group has no effect.
class FadeGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksTaps() const { return blocksTaps_; }
  void SetBlocksTaps(bool blocks) { blocksTaps_ = blocks; }

  // The product of the alphas of the groups on the object and up its parent chain.
  static float EffectiveAlpha(const SceneObject& object);
  // False when a group on the object or above it is not interactable.
  static bool EffectiveInteractable(const SceneObject& object);
  // False when a group on the object or above it lets taps through.
  static bool EffectiveBlocksTaps(const SceneObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksTaps_ = true;
};

}  // namespace engine
