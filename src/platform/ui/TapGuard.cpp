/*
 * Shuts the buttons under its object when shown and lets a timer reopen them after seconds_.
 */
#include "platform/ui/TapGuard.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"

namespace engine {

void TapGuard::Created() {
  group_ = Object().FindComponent<FadeGroup>();
  if (!group_) group_ = &Object().AddComponent<FadeGroup>();
}

void TapGuard::Enabled() {
  group_->SetInteractable(false);
  FadeGroup* group = group_;
  After(seconds_, [group] { group->SetInteractable(true); });
}

void TapGuard::Disabled() {
  // A timer left from this showing could reopen the group early in the next.
  CancelTimers();
  if (Canvas* canvas = Canvas::Of(Object())) canvas->HoldTaps(Canvas::CLOSING_SECONDS);
}

}  // namespace engine
