/*
 * Builds the perk shop on a canvas of its own: a sheet with one row per perk, a copy of the
 * balance, and the confirmation panel. Each row's PerkHandler is given the labels to write to, and
 * its upgrade button calls ActivePanel on it. The confirmation finds the chosen perk by name and
 * copies the price from the matching row, so the rows must be built before it. The shop starts
 * with its canvas disabled, and the manager closes it again.
 */
#include "scenes/MenuShop.h"

#include <array>
#include <string>
#include <vector>

#include "menu/ConfirmController.h"
#include "menu/MenuManager.h"
#include "menu/PerkHandler.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/kit/Captions.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiLabels.h"
#include "progress/Perk.h"
#include "scenes/ClickSound.h"
#include "scenes/FrameHook.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuPanels.h"

namespace brinewick {
namespace {

using engine::Handle;
using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using engine::UiLabels;
using L = MenuLayout;

// Pairs a perk with its picture. The order of the table below is the order of the rows from top to
// bottom.
struct PerkRow {
  PerkType type;
  const char* icon;
};
constexpr std::array<PerkRow, 5> ROWS = {{{PerkType::LIFE, "menu_perk_life"},
                                          {PerkType::CLESSIDRA, "menu_perk_clessidra"},
                                          {PerkType::MULTIPLIER, "menu_perk_multiplier"},
                                          {PerkType::DIAMOND, "menu_perk_diamond"},
                                          {PerkType::BOAT, "menu_perk_boat"}}};
constexpr engine::Color NEXT_GOLD{1.0f, 0.851f, 0.478f, 1};
constexpr engine::LabelStyle TITLE{.fontSize = 64, .width = 600};
constexpr engine::LabelStyle LEVEL{.fontSize = 46, .width = 300};
constexpr engine::LabelStyle VALUE{.fontSize = 44, .width = L::ROW_VALUE_WIDTH};
constexpr engine::LabelStyle NEXT_VALUE{.fontSize = 44, .width = L::ROW_VALUE_WIDTH, .color = NEXT_GOLD};
constexpr engine::LabelStyle PRICE{.fontSize = 42, .width = L::ROW_PRICE_WIDTH};

// One entry: icon, level, value → next value, and the upgrade button with the price (a badge shows
// through where the button was once the perk is at its maximum).
PerkHandler& Entry(Runtime& rt, SceneObject& board, const PerkRow& row, int index) {
  // Rows go down from the board's centre line: index 0 lies at 500, index 4 at 500 - 240 * 4 =
  // -460. With a height of 220 and a step of 240, 20 pixels stay free between neighbours.
  SceneObject& object = UiBoxes::Picture(rt, "Perk" + std::to_string(index), &board, "menu_perk_row",
                                         {0, L::FIRST_ROW_Y - L::ROW_STEP * static_cast<float>(index), 0},
                                         L::ROW_WIDTH, L::ROW_HEIGHT);
  PerkHandler& entry = object.AddComponent<PerkHandler>();
  entry.type = row.type;
  UiBoxes::Picture(rt, "Icon", &object, row.icon, L::ROW_ICON, L::PERK_ICON_SIZE, L::PERK_ICON_SIZE);
  entry.actualLevelText = &UiLabels::Text(rt, "Level_Txt", &object, "", L::ROW_LEVEL, LEVEL);
  entry.valueText = &UiLabels::Text(rt, "Value_Txt", &object, "", L::ROW_VALUE, VALUE);
  UiBoxes::Picture(rt, "Freccia_Img", &object, "menu_perk_arrow", L::ROW_ARROW, 64, 48);
  entry.nextValueText = &UiLabels::Text(rt, "NextValue_Txt", &object, "", L::ROW_NEXT, NEXT_VALUE);
  // The badge shares the plate's centre and is smaller, 220 by 90 against 280 by 93, so the plate
  // created after it covers it completely while shown.
  UiBoxes::Picture(rt, "MaxBadge", &object, "menu_max_badge", L::ROW_BUTTON, L::MAX_BADGE_WIDTH, L::MAX_BADGE_HEIGHT);
  SceneObject& plate = UiBoxes::Picture(rt, "CoinsString_Txt", &object, "menu_button_primary", L::ROW_BUTTON,
                                        L::ROW_BUTTON_WIDTH, L::ROW_BUTTON_HEIGHT);
  // The coin is a child of the plate and goes when the plate is hidden; the price label below is a
  // child of the row and has to be hidden separately.
  UiBoxes::Picture(rt, "Coin", &plate, "hud_coin", L::ROW_COIN, L::ROW_COIN_SIZE, L::ROW_COIN_SIZE);
  entry.priceText = &UiLabels::Text(rt, "Price_Txt", &object, "", L::ROW_PRICE, PRICE);
  // At the maximum the value stands alone, in the middle of its pill.
  object.AddComponent<FrameHook>([value = engine::HandleOf(entry.valueText->Object()),
                                  next = engine::HandleOf(entry.nextValueText->Object())] {
    // While the next value is active, the value stands left of the arrow at x -154. Once it is
    // not, the value moves to the arrow's place at x -50. The position is set on each run, so it
    // also moves back.
    if (value && next) value->GetTransform().SetLocalPosition(next->ActiveFlag() ? L::ROW_VALUE : L::ROW_ARROW);
  });
  // The tap area is a separate box without a picture, the same size and place as the plate. It is
  // created last and so comes after the plate and the price among the row's children.
  SceneObject& upgrade =
      UiBoxes::Box(rt, "UpgradeButton", &object, L::ROW_BUTTON, L::ROW_BUTTON_WIDTH, L::ROW_BUTTON_HEIGHT);
  upgrade.AddComponent<engine::Button>().AddClickHandler(entry, [&entry] { entry.ActivePanel(); });
  ClickSound::On(upgrade);
  return entry;
}

// The upgrade's confirmation: the perk by name, its price, confirm and close.
void BuildConfirm(Runtime& rt, SceneObject& canvas, const std::vector<Handle<PerkHandler>>& entries) {
  // Kept on the canvas and not in the sheet, so it stays active while the confirmation is hidden.
  ConfirmController& confirm = rt.CreateObject("ConfirmController", &canvas).AddComponent<ConfirmController>();
  SceneObject& sheet = MenuPanels::Purchase(rt, "ConfirmPanel", canvas, "ConfirmButton", "menu.upgrade",
                                            [handle = engine::HandleOf(confirm)] {
                                              if (handle) handle->ConfirmBUY();
                                            });
  SceneObject& board = *sheet.FindChild("Board");
  // The hook keeps its own copy of the handle list, since the vector in Build is gone once the
  // shop is built.
  board.AddComponent<FrameHook>([title = engine::HandleOf(*board.FindChild("Title")->FindComponent<engine::TextLabel>()),
                                 price = engine::HandleOf(*board.FindChild("Price_Txt")->FindComponent<engine::TextLabel>()),
                                 confirm = engine::HandleOf(confirm), entries] {
    if (!title || !price || !confirm) return;
    title->SetText(engine::Captions::Text("perk." + confirm->nome));
    for (const Handle<PerkHandler>& entry : entries) {
      // The row's label is the source of the price, so the panel shows what the row shows. Rows
      // that are gone or have no perk yet are passed over; with no match the price text stays as
      // it was.
      if (entry && entry->pw && entry->pw->name == confirm->nome) price->SetText(entry->priceText->Text());
    }
  });
  confirm.confirmPanel = &sheet;
  confirm.notEnoughMoneyPanel = &MenuPanels::Warning(rt, "PerkNotEnoughMoney", canvas);
}

}  // namespace

engine::Canvas& MenuShop::Build(Runtime& rt, MenuManager& menu, engine::TextLabel& money) {
  SceneObject& canvas = UiBoxes::Canvas(rt, "PerkCanvas", L::SHOP_ORDER);
  // This sheet is left active, unlike the rate box's: the canvas around it decides whether the
  // shop shows.
  SceneObject& sheet = MenuPanels::Sheet(rt, "Shop", canvas, "menu_perk_panel", L::SHOP_WIDTH, L::SHOP_HEIGHT);
  SceneObject& board = *sheet.FindChild("Board");
  UiLabels::Caption(rt, "Title", &board, "menu.perks", L::SHOP_TITLE, TITLE);
  std::vector<Handle<PerkHandler>> entries;
  for (std::size_t i = 0; i < ROWS.size(); ++i) {
    entries.push_back(engine::HandleOf(Entry(rt, board, ROWS[i], static_cast<int>(i))));
  }
  MenuPanels::Balance(rt, board, L::SHOP_COINS, money);
  // Closing goes through the manager and not through MenuPanels::Hide, which would switch off the
  // sheet and leave it off when the canvas is enabled again.
  ClickSound::On(MenuPanels::Close(rt, board, L::SHOP_CLOSE, [handle = engine::HandleOf(menu)] {
    if (handle) handle->DisablePerkMenu();
  }));
  BuildConfirm(rt, canvas, entries);

  engine::Canvas& shop = *canvas.FindComponent<engine::Canvas>();
  // Disabled last, once the parts are in place. The returned reference is what the menu keeps as
  // its perkCanvas.
  shop.SetEnabled(false);
  return shop;
}

}  // namespace brinewick
