/*
 * Builds a popup holding a countdown label and a close button, and keeps handles to both for later
 * updates. The label starts empty; its number appears with the first Refresh. Refresh looks both
 * objects up through their handles, so one that has gone is skipped.
 */
#include "platform/sdk/AdvertisingOverlay.h"

#include <cmath>
#include <string>

#include "platform/loop/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"

namespace engine {
namespace {

constexpr float CLOSE_SIZE = 140;
constexpr float CLOSE_MARGIN = 40;
constexpr LabelStyle COUNTDOWN{.fontSize = 160, .width = Canvas::REFERENCE_WIDTH};
const ButtonLook CLOSE_LOOK{.width = CLOSE_SIZE,
                            .height = CLOSE_SIZE,
                            .caption = {.fontSize = static_cast<int>(CLOSE_SIZE * 0.6f),
                                        .width = CLOSE_SIZE,
                                        .color = Color::Black()}};

}  // namespace

AdvertisingOverlay::AdvertisingOverlay(Runtime& runtime, std::function<void()> close)
    : popup_(runtime, ROOT_NAME, SORTING_ORDER, Color::Black()) {
  SceneObject& root = *popup_.Root();
  countdown_ = HandleOf(UiLabels::Text(runtime, "Countdown", &root, "", popup_.Centre(), COUNTDOWN));
  const Vector3 corner = popup_.TopRight();
  // From the corner to the button's centre: 40 + 140 * 0.5 = 110 on both axes, which keeps the
  // margin outside the button's edges.
  const float inset = CLOSE_MARGIN + CLOSE_SIZE * 0.5f;
  close_ = HandleOf(UiButtons::Captioned(runtime, "Close", &root, "overlay.closeMark",
                                         {corner.x - inset, corner.y - inset, 0}, CLOSE_LOOK, std::move(close)));
}

void AdvertisingOverlay::Refresh(double secondsLeft, bool closeOffered) {
  if (TextLabel* label = countdown_.Get()) {
    // Rounding up holds back the 0 until the time is out: 4.2 shows 5 and 0.1 still shows 1.
    label->SetText(std::to_string(static_cast<long long>(std::ceil(secondsLeft))));
  }
  if (SceneObject* close = close_.Get()) close->SetActive(closeOffered);
}

}  // namespace engine
