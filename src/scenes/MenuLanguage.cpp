#include "scenes/MenuLanguage.h"

#include <algorithm>
#include <functional>
#include <string>

#include "localization/FlagSelectLanguage.h"
#include "localization/LanguageManager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/ClickSound.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuPanels.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using L = MenuLayout;

constexpr engine::Vector3 BUTTON_AT{280, 1820, 0};  // right of the tutorial's button
// The shop's board, shorter: its ribbon carries the title. It is never shorter than five rows make it
// (1160 pixels).
constexpr float BOARD_WIDTH = 840;
constexpr std::size_t ROWS_IN_LEAST_BOARD = 5;
// The tallest board leaves 80 pixels of the reference canvas above and below it.
constexpr float MOST_BOARD_HEIGHT = 1760;
// From the board's top edge: the title (on the least board: the ribbon is drawn in the board's picture,
// which stretches with it), the close button and the first row's centre; and from the last row's centre
// to the board's bottom edge.
constexpr float TITLE_BELOW_TOP = 93;
constexpr float CLOSE_BELOW_TOP = 40;
constexpr float FIRST_ROW_BELOW_TOP = 330;
constexpr float BELOW_LAST_ROW = 230;
constexpr float CLOSE_X = 380;
// Rows of 120 at this step leave gaps of 30. The five stand at 250, 100, -50, -200 and -350; the
// last ends at -410, inside the board's lower edge at -580.
constexpr float ROW_STEP = 150;
constexpr float ROW_WIDTH = 620;
constexpr float ROW_HEIGHT = 120;
constexpr engine::Vector3 FLAG_AT{-215, 0, 0};
constexpr float FLAG_WIDTH = 120;
constexpr float FLAG_HEIGHT = 80;
constexpr engine::Vector3 NAME_AT{65, 0, 0};
constexpr engine::LabelStyle TITLE{.fontSize = 56, .width = 560};
constexpr engine::LabelStyle NAME{.fontSize = 52, .width = 400};

// Captures a handle, not the sheet's address: the buttons that call this belong to the sheet it
// destroys, and a call after the sheet is gone does nothing.
std::function<void()> Closes(SceneObject& sheet) {
  return [picker = engine::HandleOf(sheet)] {
    if (picker) picker->GetRuntime().Destroy(*picker);
  };
}

void DrawFlag(Runtime& rt, SceneObject& row, const Language& language) {
  SceneObject& area = UiBoxes::Box(rt, "Flag", &row, FLAG_AT, FLAG_WIDTH, FLAG_HEIGHT);
  for (const Language::Band& band : language.flag) {
    if (band.width == 0) continue;
    UiBoxes::Plain(rt, "Band", &area, band.color, {band.x * FLAG_WIDTH, band.y * FLAG_HEIGHT, 0},
                   band.width * FLAG_WIDTH, band.height * FLAG_HEIGHT);
  }
}

// A flag shows while the language the picker opened under is current: every one, for this picker.
void FlagRow(Runtime& rt, SceneObject& board, SceneObject& sheet, const Language& language, float y,
             const std::string& openedUnder) {
  SceneObject& row = UiBoxes::Picture(rt, "Flag_" + std::string(language.name), &board, "menu_button_secondary",
                                      {0, y, 0}, ROW_WIDTH, ROW_HEIGHT);
  engine::Button& button = row.AddComponent<engine::Button>();
  button.AddClickHandler(button, Closes(sheet));
  ClickSound::On(row);
  FlagSelectLanguage& select = row.AddComponent<FlagSelectLanguage>();
  select.nameItem = openedUnder;
  select.Language = std::string(language.name);
  DrawFlag(rt, row, language);
  engine::UiLabels::Text(rt, "Name_Txt", &row, std::string(language.ownName), NAME_AT, NAME);
}

}  // namespace

MenuLanguage::Layout MenuLanguage::Layout::For(std::size_t rows) {
  const float gaps = static_cast<float>(std::max<std::size_t>(rows, ROWS_IN_LEAST_BOARD) - 1);
  const float wanted = FIRST_ROW_BELOW_TOP + gaps * ROW_STEP + BELOW_LAST_ROW;
  const float height = std::min(wanted, MOST_BOARD_HEIGHT);
  const float step = wanted <= MOST_BOARD_HEIGHT ? ROW_STEP : (height - FIRST_ROW_BELOW_TOP - BELOW_LAST_ROW) / gaps;
  const float least = FIRST_ROW_BELOW_TOP + (ROWS_IN_LEAST_BOARD - 1) * ROW_STEP + BELOW_LAST_ROW;
  const float top = height / 2;
  return {height, top - FIRST_ROW_BELOW_TOP, step, top - TITLE_BELOW_TOP * height / least, top - CLOSE_BELOW_TOP};
}

void MenuLanguage::OpenPicker(SceneObject& canvas, std::span<const Language> languages) {
  Runtime& rt = canvas.GetRuntime();
  if (canvas.FindChild(PICKER)) return;
  std::vector<const Language*> offered;
  for (const Language& language : languages) {
    if (language.HasTable()) offered.push_back(&language);
  }
  const Layout layout = Layout::For(offered.size());
  const LanguageManager* manager = LanguageManager::Find(rt);
  const std::string current = manager ? manager->CurrentLanguage : std::string();
  SceneObject& sheet = MenuPanels::Sheet(rt, PICKER, canvas, "menu_perk_panel", BOARD_WIDTH, layout.boardHeight);
  SceneObject& board = *sheet.FindChild("Board");
  engine::UiLabels::Caption(rt, "Title", &board, "menu.language", {0, layout.titleY, 0}, TITLE);
  for (std::size_t i = 0; i < offered.size(); ++i) {
    FlagRow(rt, board, sheet, *offered[i], layout.firstRowY - layout.rowStep * static_cast<float>(i), current);
  }
  ClickSound::On(MenuPanels::Close(rt, board, {CLOSE_X, layout.closeY, 0}, Closes(sheet)));
}

void MenuLanguage::Build(SceneObject& canvas) {
  for (const Language& language : Languages::Offered()) {
    canvas.GetRuntime().Texts().AddLasting(language.ownName);  // shown in every language
  }
  ClickSound::On(engine::UiButtons::Icon(canvas.GetRuntime(), BUTTON, &canvas, "menu_icon_language", BUTTON_AT,
                                         L::ICON_SIZE, [canvas = engine::HandleOf(canvas)] {
                                           if (canvas) OpenPicker(*canvas, Languages::All());
                                         }));
}

}  // namespace brinewick
