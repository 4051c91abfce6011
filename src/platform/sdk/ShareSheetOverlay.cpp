/*
 * Lays out the share sheet once, in the constructor, and passes the player's choice to one of two
 * callbacks. The picture's size is worked out from the screen's shape, while the panel, title and
 * buttons have fixed places. Neither button takes the sheet down by itself: the owner does that by
 * destroying this object.
 */
#include "platform/sdk/ShareSheetOverlay.h"

#include <algorithm>

#include "platform/loop/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"

namespace engine {
namespace {

constexpr float PANEL_WIDTH = 960;
constexpr float PANEL_HEIGHT = 1680;
constexpr float PICTURE_MAX_WIDTH = 800;
constexpr float PICTURE_MAX_HEIGHT = 1100;
// At its tallest the picture with its border reaches from 110 - 562 = -452 up to 672. That clears
// the top of the Save button at -565 + 70 = -495, so a change to the height or this offset must
// keep that gap.
constexpr float PICTURE_Y = 110;
constexpr float PICTURE_BORDER = 12;
constexpr Color BACKDROP{0, 0, 0, 0.7f};
constexpr Color PANEL{0.08f, 0.16f, 0.28f, 1};
constexpr Color BORDER{1.0f, 0.85f, 0.48f, 1};
constexpr LabelStyle TITLE{.fontSize = 60, .width = PANEL_WIDTH - 80};
const ButtonLook SAVE_LOOK{.color = {0.85f, 0.55f, 0.15f, 1},
                           .width = 660,
                           .height = 140,
                           .caption = {.fontSize = 58, .width = 620, .color = Color::Black()}};
const ButtonLook CANCEL_LOOK{.color = {0.55f, 0.62f, 0.70f, 1},
                             .width = 420,
                             .height = 120,
                             .caption = {.fontSize = 52, .width = 380, .color = Color::Black()}};

}  // namespace

ShareSheetOverlay::ShareSheetOverlay(Runtime& runtime, const std::filesystem::path& picture, std::function<void()> save,
                                     std::function<void()> cancel)
    : popup_(runtime, ROOT_NAME, SORTING_ORDER, BACKDROP) {
  SceneObject& panel = UiBoxes::Plain(runtime, "Panel", popup_.Root(), PANEL, popup_.Centre(), PANEL_WIDTH, PANEL_HEIGHT);
  UiLabels::Caption(runtime, "Title", &panel, "share.title", {0, 750, 0}, TITLE);
  // The picture is the screen's: scaled, with the screen's shape, to fit its place.
  const float aspect = static_cast<float>(runtime.ScreenWidth()) / static_cast<float>(runtime.ScreenHeight());
  // The tighter limit wins. A 1080 x 1920 screen (aspect 0.5625) would allow 800 / 0.5625 = 1422,
  // so the height is 1100 and the width 618.75; a 3:4 screen gives 1066.7 by the full 800.
  const float height = std::min(PICTURE_MAX_HEIGHT, PICTURE_MAX_WIDTH / aspect);
  const float width = height * aspect;
  UiBoxes::Plain(runtime, "Frame", &panel, BORDER, {0, PICTURE_Y, 0}, width + 2 * PICTURE_BORDER,
                 height + 2 * PICTURE_BORDER);
  // The file goes on the Image that the plain box carries, so UiBoxes::Plain must go on making
  // one.
  UiBoxes::Plain(runtime, PICTURE_NAME, &panel, Color::White(), {0, PICTURE_Y, 0}, width, height)
      .FindComponent<Image>()
      ->SetPictureFile(picture);
  UiButtons::Captioned(runtime, SAVE_NAME, &panel, "share.save", {0, -565, 0}, SAVE_LOOK, std::move(save));
  UiButtons::Captioned(runtime, CANCEL_NAME, &panel, "share.cancel", {0, -740, 0}, CANCEL_LOOK, std::move(cancel));
}

}  // namespace engine
