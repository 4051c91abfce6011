#include "platform/ui/TapGuard.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void TapGuard::Created() {
  group_ = Object().FindComponent<CanvasGroup>();
  if (!group_) group_ = &Object().AddComponent<CanvasGroup>();
}

void TapGuard::Enabled() {
  group_->SetInteractable(false);
  CanvasGroup* group = group_;
  After(seconds_, [group] { group->SetInteractable(true); });
}

void TapGuard::Disabled() { CancelTimers(); }

}  // namespace engine
