/*
 * Plays a score popup once and removes it. Started writes the text, so scoreValue must be set
 * before then, and launches the rise and the scaling side by side: the popup hides after 0.5 s and
 * is destroyed at 0.85 s, when the delayed shrink ends.
 */
#include "match/PointScoreController.h"

#include "platform/loop/Runtime.h"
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
constexpr float SHRINK_SECONDS = 0.6f;

}  // namespace

void PointScoreController::Started() {
  engine::SceneObject& popup = Object();
  posY = popup.GetTransform().Position().y;
  scoreText->SetText("+" + engine::NumberFormat::Grouped(scoreValue, engine::Culture::Invariant()));

  // The OUT_BACK ease carries the popup a little past its end height before it settles there.
  engine::Tweener::MoveY(popup, posY + RISE, RISE_SECONDS,
                         {.ease = engine::Ease::OUT_BACK, .onComplete = [this, &popup] {
                            popup.SetActive(false);
                            engine::Tweener::MoveY(popup, posY, 0.01f);
                          }});

  const engine::Vector3 startScale = popup.GetTransform().LocalScale();
  engine::Tweener::Scale(popup, startScale * 2, SWELL_SECONDS);
  // The shrink ends last, long after the popup hid: then it goes, or a long run would pile up popups.
  engine::Tweener::Scale(popup, startScale, SHRINK_SECONDS,
                         {.delay = SWELL_SECONDS, .onComplete = [this] { GetRuntime().Destroy(Object()); }});
}

}  // namespace brinewick
