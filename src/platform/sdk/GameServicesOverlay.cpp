/*
 * Builds a whole list view in the constructor: a backdrop, a panel on it, and on the panel a
 * title, the text lines and a close button. Nothing is updated afterwards, so changed entries need
 * a new overlay.
 */
#include "platform/sdk/GameServicesOverlay.h"

#include <algorithm>

#include "platform/loop/Runtime.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"

namespace engine {
namespace {

constexpr float PANEL_WIDTH = 940;
constexpr float PANEL_HEIGHT = 1500;
constexpr Color BACKDROP{0, 0, 0, 0.7f};
constexpr Color PANEL{0.08f, 0.16f, 0.28f, 1};
constexpr LabelStyle TITLE{.fontSize = 80, .width = PANEL_WIDTH - 80};
constexpr LabelStyle LINE{.fontSize = 44, .width = PANEL_WIDTH - 80};
// Heights on the panel count from its centre, so the top edge is at 1500 * 0.5 = 750 and the title
// at 640.
constexpr float TITLE_Y = PANEL_HEIGHT * 0.5f - 110;
constexpr float FIRST_LINE_Y = PANEL_HEIGHT * 0.5f - 260;
constexpr float LINE_SPACING = 64;
// The first line is at 490 and the sixteenth at 490 - 15 * 64 = -470, which stays above the close
// button centred at -630. Entries past the limit are not shown.
constexpr std::size_t MAX_LINES = 16;
const ButtonLook CLOSE_LOOK{.color = {0.85f, 0.55f, 0.15f, 1},
                            .height = 130,
                            .caption = {.fontSize = 60, .color = Color::Black()}};
constexpr float CLOSE_Y = -PANEL_HEIGHT * 0.5f + 120;

}  // namespace

GameServicesOverlay::GameServicesOverlay(Runtime& runtime, const std::string& title,
                                         const std::vector<std::string>& lines, std::function<void()> close)
    : popup_(runtime, ROOT_NAME, SORTING_ORDER, BACKDROP) {
  SceneObject& panel = UiBoxes::Plain(runtime, "Panel", popup_.Root(), PANEL, popup_.Centre(), PANEL_WIDTH, PANEL_HEIGHT);
  UiLabels::Text(runtime, "Title", &panel, title, {0, TITLE_Y, 0}, TITLE);
  const std::size_t shown = std::min(lines.size(), MAX_LINES);
  for (std::size_t i = 0; i < shown; ++i) {
    UiLabels::Text(runtime, "Line", &panel, lines[i], {0, FIRST_LINE_Y - LINE_SPACING * static_cast<float>(i), 0}, LINE);
  }
  // Without entries the loop adds nothing, so a caption in the middle of the panel takes their
  // place.
  if (lines.empty()) UiLabels::Caption(runtime, "Line", &panel, "overlay.empty", {0, 0, 0}, LINE);
  UiButtons::Captioned(runtime, "Close", &panel, "overlay.close", {0, CLOSE_Y, 0}, CLOSE_LOOK, std::move(close));
}

}  // namespace engine
