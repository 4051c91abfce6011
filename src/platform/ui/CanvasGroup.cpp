/*
 * Combines group settings by walking from an object up its parent chain. The three Effective
 * functions share AllGroups and recompute on each call, so changed settings or parents show at
 * once.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Clamp01.h"

namespace engine {
namespace {

// True when every enabled group on the object and its ancestors passes `test`.
template <class Test>
bool AllGroups(const SceneObject& object, Test test) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    const CanvasGroup* group = at->FindComponent<CanvasGroup>();
    // Objects without an enabled group are passed over, and the first failing group ends the walk.
    if (group && group->IsEnabled() && !test(*group)) return false;
  }
  return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1;
  AllGroups(object, [&alpha](const CanvasGroup& group) {
    alpha *= group.Alpha();
    // Returning true keeps the walk going to the root, so 0.5 under 0.5 yields 0.25.
    return true;
  });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
  return AllGroups(object, [](const CanvasGroup& group) { return group.Interactable(); });
}

bool CanvasGroup::EffectiveBlocksTaps(const SceneObject& object) {
  return AllGroups(object, [](const CanvasGroup& group) { return group.BlocksTaps(); });
}

}  // namespace engine
