/*
 * Builds the whole notice in the constructor: a popup with a dimmed backdrop, a panel at its
 * centre, and the title, detail and button as the panel's children. Nothing is updated afterwards,
 * so a different message needs a new object.
 */
#include "platform/sdk/NoticeOverlay.h"

#include "platform/loop/Runtime.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"

namespace engine {
namespace {

constexpr float PANEL_WIDTH = 940;
constexpr float PANEL_HEIGHT = 520;
constexpr Color BACKDROP{0, 0, 0, 0.6f};
constexpr Color PANEL{0.08f, 0.16f, 0.28f, 1};
// 940 - 80 = 860, which leaves 40 free on each side of the panel.
constexpr LabelStyle TITLE{.fontSize = 52, .width = PANEL_WIDTH - 80};
// Wraps a long link or reason over two lines.
constexpr LabelStyle DETAIL{.fontSize = 36, .width = PANEL_WIDTH - 80, .color = {1.0f, 0.85f, 0.48f, 1}};
const ButtonLook CLOSE_LOOK{.color = {0.85f, 0.55f, 0.15f, 1},
                            .width = 360,
                            .height = 120,
                            .caption = {.fontSize = 56, .width = 340, .color = Color::Black()}};

}  // namespace

NoticeOverlay::NoticeOverlay(Runtime& runtime, const char* titleKey, const std::string& detail, std::function<void()> close)
    : popup_(runtime, ROOT_NAME, SORTING_ORDER, BACKDROP) {
  SceneObject& panel = UiBoxes::Plain(runtime, "Panel", popup_.Root(), PANEL, popup_.Centre(), PANEL_WIDTH, PANEL_HEIGHT);
  UiLabels::Caption(runtime, "Title", &panel, titleKey, {0, 170, 0}, TITLE);
  UiLabels::Text(runtime, "Detail", &panel, detail, {0, 40, 0}, DETAIL);
  // The button only runs close; the notice stays up until the owner of this object destroys it.
  UiButtons::Captioned(runtime, "Close", &panel, "overlay.close", {0, -150, 0}, CLOSE_LOOK, std::move(close));
}

}  // namespace engine
