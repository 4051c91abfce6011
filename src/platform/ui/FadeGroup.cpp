/*
 * Answers what the groups from an object up to its root add up to. AllGroups does the walking, and
 * each Effective function supplies the test; with no enabled group the results are 1 and true.
 */
#include "platform/ui/FadeGroup.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Clamp01.h"

namespace engine {
namespace {

// True when every enabled group on the object and its ancestors passes `test`.
template <class Test>
bool AllGroups(const SceneObject& object, Test test) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    const FadeGroup* group = at->FindComponent<FadeGroup>();
    // One refusal settles the answer, so an inner group cannot override an outer one.
    if (group && group->IsEnabled() && !test(*group)) return false;
  }
  return true;
}

}  // namespace

void FadeGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

float FadeGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1;
  // The lambda is used for its side effect: it never fails, so no alpha is left out.
  AllGroups(object, [&alpha](const FadeGroup& group) {
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

bool FadeGroup::EffectiveInteractable(const SceneObject& object) {
  return AllGroups(object, [](const FadeGroup& group) { return group.Interactable(); });
}

bool FadeGroup::EffectiveBlocksTaps(const SceneObject& object) {
  return AllGroups(object, [](const FadeGroup& group) { return group.BlocksTaps(); });
}

}  // namespace engine
