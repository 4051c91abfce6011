/*
 * Assembles the sheets, buttons and balance frames that the menu's panels are made from, so that
 * they share one look. Sheet is the base: it lays a shade over the screen with a board on it, and
 * Purchase fills such a board with labels, a confirm plate and a close button. Callers reach the
 * parts by child name, so the names given here are a contract with them. Actions come in as plain
 * functions, and the hooks made here hold handles that are tested before use.
 */
#include "scenes/MenuPanels.h"

#include <algorithm>
#include <utility>

#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TapGuard.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/ClickSound.h"
#include "scenes/FrameHook.h"
#include "scenes/MenuLayout.h"

namespace brinewick {
namespace {

using engine::SceneObject;
using L = MenuLayout;

constexpr engine::Color SHADE{0, 0, 0, 0.55f};
// Centred on the screen at four times the reference size, the shade reaches one and a half
// reference widths past the left and right edges, and likewise in height.
constexpr float SHADE_SCALE = 4;  // over the bars of any screen too
constexpr engine::LabelStyle WARNING_TEXT{.fontSize = 44, .width = L::WARNING_TEXT_WIDTH};
// A balance frame holds this many characters ("999,999") at the balance's size.
constexpr std::size_t BALANCE_CHARACTERS = 7;
// 30 less than the plate, so a caption has 330 of its 360 pixels.
constexpr engine::LabelStyle PLATE_CAPTION{.fontSize = 48, .width = L::PLATE_WIDTH - 30};
constexpr engine::LabelStyle PURCHASE_TITLE{.fontSize = 56, .width = 640};
constexpr engine::LabelStyle PURCHASE_PRICE{.fontSize = 64, .width = 300};
constexpr engine::LabelStyle BALANCE{.fontSize = 52, .width = L::COINS_NUMBER_WIDTH};

}  // namespace

SceneObject& MenuPanels::Sheet(engine::Runtime& runtime, const char* name, SceneObject& canvas, const char* picture,
                               float width, float height) {
  SceneObject& sheet = engine::UiBoxes::Plain(runtime, name, &canvas, SHADE, L::SCREEN_CENTRE,
                                              engine::Canvas::REFERENCE_WIDTH * SHADE_SCALE,
                                              engine::Canvas::REFERENCE_HEIGHT * SHADE_SCALE);
  // The button is there to catch taps and not to act on them: a tap beside the board stops at the
  // shade and does not reach the map behind it.
  sheet.AddComponent<engine::Button>().SetInteractable(false);
  // It opens under the finger that asked for it; a second tap must not press what it shows.
  sheet.AddComponent<engine::TapGuard>();
  engine::UiBoxes::Picture(runtime, "Board", &sheet, picture, {0, 0, 0}, width, height);
  return sheet;
}

SceneObject& MenuPanels::Purchase(engine::Runtime& runtime, const char* name, SceneObject& canvas,
                                  const char* confirmName, std::string_view key, std::function<void()> onConfirm) {
  SceneObject& sheet = Sheet(runtime, name, canvas, "menu_buy_panel", L::BUY_WIDTH, L::BUY_HEIGHT);
  SceneObject& board = *sheet.FindChild("Board");
  engine::UiLabels::Text(runtime, "Title", &board, "", L::BUY_TITLE, PURCHASE_TITLE);
  engine::UiLabels::Text(runtime, "Price_Txt", &board, "", L::BUY_PRICE, PURCHASE_PRICE);
  ClickSound::On(Plate(runtime, confirmName, board, key, L::BUY_BUTTON, true, std::move(onConfirm)));
  // Closing hides the whole sheet and not just the board; otherwise the shade would stay and go on
  // taking the taps.
  ClickSound::On(Close(runtime, board, L::BUY_CLOSE, Hide(sheet)));
  sheet.SetActive(false);
  return sheet;
}

// The panel hangs on the canvas and not in a sheet, so it has no shade and does not vanish with a
// purchase's sheet. Unlike Purchase, this returns it still active.
SceneObject& MenuPanels::Warning(engine::Runtime& runtime, const char* name, SceneObject& canvas) {
  SceneObject& panel = engine::UiBoxes::Picture(runtime, name, &canvas, "menu_nocoins_panel", L::WARNING,
                                                L::WARNING_WIDTH, L::WARNING_HEIGHT);
  engine::UiLabels::Caption(runtime, "Message", &panel, "menu.noCoins", L::WARNING_TEXT, WARNING_TEXT);
  return panel;
}

SceneObject& MenuPanels::Plate(engine::Runtime& runtime, const char* name, SceneObject& parent, std::string_view key,
                               engine::Vector3 at, bool primary, std::function<void()> onClick) {
  const engine::ButtonLook look{.picture = primary ? "menu_button_primary" : "menu_button_secondary",
                                .width = L::PLATE_WIDTH,
                                .height = L::PLATE_HEIGHT,
                                .caption = PLATE_CAPTION};
  return engine::UiButtons::Captioned(runtime, name, &parent, key, at, look, std::move(onClick));
}

SceneObject& MenuPanels::Close(engine::Runtime& runtime, SceneObject& board, engine::Vector3 at,
                               std::function<void()> onClick) {
  return engine::UiButtons::Icon(runtime, "Close", &board, "menu_icon_close", at, L::CLOSE_SIZE, std::move(onClick));
}

// The font size at the time of the call is kept as the full size, and the hook scales from that,
// never from the current size, so the text can grow back when the number gets shorter. Call it
// once per label, after its style is set.
void MenuPanels::FitBalance(engine::TextLabel& label) {
  const int size = label.FontSize();
  label.Object().AddComponent<FrameHook>([label = engine::HandleOf(label), size] {
    if (!label) return;
    // Shorter texts count as seven characters, which caps the result at the full size and keeps
    // the divisor above zero, even for an empty label.
    const std::size_t length = std::max(label->Text().size(), BALANCE_CHARACTERS);
    // At size 52, "1,000,000" has 9 characters and gets 52 * 7 / 9 = 40, rounded down; "999,999"
    // keeps 52.
    label->SetFontSize(static_cast<int>(static_cast<std::size_t>(size) * BALANCE_CHARACTERS / length));
  });
}

// The copy takes over the finished text of the other label, so both show the same format and the
// amount is worked out in one place.
SceneObject& MenuPanels::Balance(engine::Runtime& runtime, SceneObject& parent, engine::Vector3 at,
                                 engine::TextLabel& money) {
  SceneObject& coins = engine::UiBoxes::Picture(runtime, "Coins", &parent, "menu_coin_frame", at, L::COINS_WIDTH,
                                                L::COINS_HEIGHT);
  engine::TextLabel& balance = engine::UiLabels::Text(runtime, "Balance", &coins, "", L::COINS_NUMBER, BALANCE);
  FitBalance(balance);
  coins.AddComponent<FrameHook>([balance = engine::HandleOf(balance), money = engine::HandleOf(money)] {
    if (balance && money) balance->SetText(money->Text());
  });
  return coins;
}

std::function<void()> MenuPanels::Hide(SceneObject& panel) {
  return [target = engine::HandleOf(panel)] {
    if (target) target->SetActive(false);
  };
}

}  // namespace brinewick
