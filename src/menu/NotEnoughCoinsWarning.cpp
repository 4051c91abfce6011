/*
 * Animates a warning panel that drops in, stays a while and leaves by itself. Started records the
 * resting height and parks the panel above it, shrunk and hidden; each later showing is a chain in
 * which one tween's completion starts the next step, ending in HideNotEnoughMoneyPanel.
 */
#include "menu/NotEnoughCoinsWarning.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Tweener.h"

namespace brinewick {
namespace {

// Parking the panel off screen is a tween too, just too short to see.
constexpr float PARK_SECONDS = 0.001f;

// Relative to the current scale, so each growth by SHRINK must be matched by one 1 / SHRINK, or
// the size drifts.
engine::Vector3 Scaled(const engine::SceneObject& object, float factor) {
  const engine::Vector3 scale = object.GetTransform().LocalScale();
  return {scale.x * factor, scale.y * factor, scale.z * factor};
}

}  // namespace

void NotEnoughCoinsWarning::Started() {
  engine::SceneObject& panel = *notEnoughMoneyPanel;
  // Must be read before the parking tween moves the panel, as both later moves are measured from
  // it.
  Y0_notEnoughMoneyPanel = panel.GetTransform().Position().y;
  engine::Tweener::MoveY(panel, Y0_notEnoughMoneyPanel + OFF_SCREEN, PARK_SECONDS);
  engine::Tweener::Scale(panel, Scaled(panel, 1 / SHRINK), PARK_SECONDS,
                         {.onComplete = [this] { HideNotEnoughMoneyPanel(); }});
}

void NotEnoughCoinsWarning::ActiveNotEnoughMoneyPanel() {
  engine::SceneObject& panel = *notEnoughMoneyPanel;
  // Ignores calls until the panel is hidden again; a second drop midway would multiply the scale
  // once more.
  if (panel.ActiveFlag()) return;
  panel.SetActive(true);
  WarningShown();
  engine::Tweener::MoveY(panel, Y0_notEnoughMoneyPanel, DROP_SECONDS, {.ease = engine::Ease::OUT_BACK});
  engine::Tweener::Scale(panel, Scaled(panel, SHRINK), DROP_SECONDS,
                         {.onComplete = [this] { DeactiveNotEnoughMoneyPanel(); }});
}

void NotEnoughCoinsWarning::DeactiveNotEnoughMoneyPanel() {
  engine::SceneObject& panel = *notEnoughMoneyPanel;
  engine::Tweener::MoveY(panel, Y0_notEnoughMoneyPanel + OFF_SCREEN, LEAVE_SECONDS,
                         {.delay = STAY_SECONDS, .ease = engine::Ease::IN_BACK});
  engine::Tweener::Scale(panel, Scaled(panel, 1 / SHRINK), LEAVE_SECONDS,
                         {.delay = STAY_SECONDS, .onComplete = [this] { HideNotEnoughMoneyPanel(); }});
}

void NotEnoughCoinsWarning::HideNotEnoughMoneyPanel() { notEnoughMoneyPanel->SetActive(false); }

}  // namespace brinewick
