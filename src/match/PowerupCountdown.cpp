/*
 * Counts a granted slow-down to zero on a bar and a label, then hides the clock. The count stands
 * still during the death animation, as it does in PowerupController.
 */
#include "match/PowerupCountdown.h"

#include "match/MatrixManager.h"
#include "platform/scene/HandleOrNone.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace brinewick {

void PowerupCountdown::Created() {
  timer = 0;
  timeRemaining = 0;
  clockLoadingBar = HandleOrNone(clockObject->FindChild("RadialProgressBar/LoadingBar")->FindComponent<engine::Image>());
  countdownNumber = HandleOrNone(clockObject->FindChild("Countdown_Txt")->FindComponent<engine::TextLabel>());
}

// Both values grow together, so a grant of 5 with 3 of 5 seconds left gives 8 of 10, and the bar
// falls back from 0.4 to 0.2.
void PowerupCountdown::StartClockCountdown(float time) {
  timeRemaining += time;
  timer += time;
}

void PowerupCountdown::Update(float seconds) {
  if (MatrixManager::isDeathAnimation) return;
  if (timeRemaining > 0) {
    timeRemaining -= seconds;
    clockLoadingBar->SetFillAmount(1 - timeRemaining / timer);
    countdownNumber->SetText(engine::NumberFormat::Custom(timeRemaining, "0", engine::Culture::Current()));
  } else {
    // What is left (0 or a fraction of a frame below) carries into the next grant.
    clockObject->SetActive(false);
    timer = 0;
  }
}

}  // namespace brinewick
