/*
 * Plays a score popup once, from Started: it writes the amount, then runs a rise and a swell side
 * by side. The amount must be set before the component starts, since the text is not written
 * again.
 */
#include "match/PointScoreController.h"

#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/TextLabel.h"

namespace brinewick {
namespace {

constexpr float RISE = 0.5f;
constexpr float RISE_SECONDS = 0.5f;
constexpr float SWELL_SECONDS = 0.25f;
// The shrink runs from 0.25 to 0.85 seconds, but the rise ends at 0.5 and hides the popup first.
constexpr float SHRINK_SECONDS = 0.6f;

}  // namespace

void PointScoreController::Started() {
  engine::SceneObject& popup = Object();
  posY = popup.GetTransform().Position().y;
  scoreText->SetText("+" + engine::NumberFormat::Grouped(scoreValue, engine::Culture::Invariant()));

  engine::Tweener::MoveY(popup, posY + RISE, RISE_SECONDS,
                         {.ease = engine::Ease::OUT_BACK, .onComplete = [this, &popup] {
                            // Parked where it started, hidden, until the scene ends.
                            popup.SetActive(false);
                            engine::Tweener::MoveY(popup, posY, 0.01f);
                          }});

  // Read before any scaling starts, so the second tween can return to it.
  const engine::Vector3 startScale = popup.GetTransform().LocalScale();
  engine::Tweener::Scale(popup, startScale * 2, SWELL_SECONDS);
  engine::Tweener::Scale(popup, startScale, SHRINK_SECONDS, {.delay = SWELL_SECONDS});
}

}  // namespace brinewick
