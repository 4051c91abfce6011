/*
 * Derives scale and alpha from one clock, elapsed_: Enabled rewinds it, Update advances it and
 * Disabled jumps to its end, each then calling Apply. Created must come first, since Apply
 * dereferences group_.
 */
#include "platform/ui/PanelEntrance.h"

#include <algorithm>

#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadeGroup.h"

namespace engine {
namespace {

FadeGroup& GroupOf(SceneObject& object) {
  FadeGroup* group = object.FindComponent<FadeGroup>();
  return group ? *group : object.AddComponent<FadeGroup>();
}

}  // namespace

float PanelEntrance::Progress() const { return std::clamp(elapsed_ / SECONDS, 0.0f, 1.0f); }

void PanelEntrance::Created() {
  group_ = &GroupOf(Object());
  if (backdrop_) backdropGroup_ = &GroupOf(*backdrop_);
}

void PanelEntrance::Enabled() {
  elapsed_ = 0;
  if (backdrop_) backdrop_->SetActive(true);
  Apply();
}

void PanelEntrance::Disabled() {
  // Leaves the panel at full scale and alpha while hidden, rather than stuck halfway.
  elapsed_ = SECONDS;
  Apply();
  if (backdrop_) backdrop_->SetActive(false);
}

void PanelEntrance::Update(float) {
  if (elapsed_ >= SECONDS) return;
  elapsed_ += GetRuntime().Time().realSeconds;
  Apply();
}

void PanelEntrance::Apply() {
  const float t = Progress();
  // Halfway, t = 0.5 gives eased = 1 - 0.125 = 0.875 and a scale of 0.85 + 0.15 * 0.875, about
  // 0.98.
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // ease-out cubic: quick, then settling
  const float scale = START_SCALE + (1 - START_SCALE) * eased;
  Object().GetTransform().SetLocalScale({scale, scale, 1});
  group_->SetAlpha(eased);
  if (backdropGroup_) backdropGroup_->SetAlpha(eased);
}

}  // namespace engine
