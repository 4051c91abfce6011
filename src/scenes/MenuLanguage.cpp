#include "scenes/MenuLanguage.h"

#include <array>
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

using engine::Color;
using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using L = MenuLayout;

// A flag is drawn from plain bands: centre and size as fractions of the flag, from its centre.
struct Band {
  Color color;
  float x, y, width, height;
};
struct Flag {
  const char* language;  // the name the language manager knows it by
  const char* name;      // what the language calls itself
  std::array<Band, 5> bands;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color UNION_BLUE{0.0f, 0.14f, 0.49f, 1};
constexpr Color UNION_RED{0.78f, 0.06f, 0.18f, 1};
constexpr Color SPAIN_RED{0.67f, 0.08f, 0.11f, 1};
constexpr Color SPAIN_YELLOW{0.95f, 0.75f, 0.0f, 1};
constexpr Color ITALY_GREEN{0.0f, 0.57f, 0.27f, 1};
constexpr Color ITALY_RED{0.81f, 0.17f, 0.22f, 1};
constexpr Color FRANCE_BLUE{0.0f, 0.14f, 0.58f, 1};
constexpr Color FRANCE_RED{0.93f, 0.16f, 0.22f, 1};
constexpr Color KOREA_RED{0.80f, 0.05f, 0.20f, 1};
constexpr Color KOREA_BLUE{0.0f, 0.20f, 0.63f, 1};

// A band with nothing to draw fills the arrays of the simpler flags.
constexpr Band NONE{WHITE, 0, 0, 0, 0};
constexpr std::array<Flag, 5> FLAGS = {{
    {"English", "English",
     {{{UNION_BLUE, 0, 0, 1, 1},
       {WHITE, 0, 0, 1, 0.32f},
       {WHITE, 0, 0, 0.2f, 1},
       {UNION_RED, 0, 0, 1, 0.18f},
       {UNION_RED, 0, 0, 0.11f, 1}}}},
    {"Espanol", "Español",
     {{{SPAIN_RED, 0, 0, 1, 1}, {SPAIN_YELLOW, 0, 0, 1, 0.5f}, NONE, NONE, NONE}}},
    {"Italian", "Italiano",
     {{{ITALY_GREEN, -1.0f / 3, 0, 1.0f / 3, 1}, {WHITE, 0, 0, 1.0f / 3, 1}, {ITALY_RED, 1.0f / 3, 0, 1.0f / 3, 1},
       NONE, NONE}}},
    {"French", "Français",
     {{{FRANCE_BLUE, -1.0f / 3, 0, 1.0f / 3, 1}, {WHITE, 0, 0, 1.0f / 3, 1}, {FRANCE_RED, 1.0f / 3, 0, 1.0f / 3, 1},
       NONE, NONE}}},
    {"Korean", "한국어",
     {{{WHITE, 0, 0, 1, 1}, {KOREA_RED, 0, 0.125f, 0.375f, 0.25f}, {KOREA_BLUE, 0, -0.125f, 0.375f, 0.25f}, NONE,
       NONE}}},
}};

constexpr engine::Vector3 BUTTON_AT{280, 1820, 0};  // right of the tutorial's button
// The shop's board, shorter: its ribbon carries the title.
constexpr float BOARD_WIDTH = 840;
constexpr float BOARD_HEIGHT = 1160;
constexpr engine::Vector3 TITLE_AT{0, 487, 0};
constexpr engine::Vector3 CLOSE_AT{380, 540, 0};
constexpr float FIRST_ROW_Y = 250;
constexpr float ROW_STEP = 150;
constexpr float ROW_WIDTH = 620;
constexpr float ROW_HEIGHT = 120;
constexpr engine::Vector3 FLAG_AT{-215, 0, 0};
constexpr float FLAG_WIDTH = 120;
constexpr float FLAG_HEIGHT = 80;
constexpr engine::Vector3 NAME_AT{65, 0, 0};
constexpr engine::LabelStyle TITLE{.fontSize = 56, .width = 560};
constexpr engine::LabelStyle NAME{.fontSize = 52, .width = 400};

std::function<void()> Closes(SceneObject& sheet) {
  return [picker = engine::HandleOf(sheet)] {
    if (picker) picker->GetRuntime().Destroy(*picker);
  };
}

void DrawFlag(Runtime& rt, SceneObject& row, const Flag& flag) {
  SceneObject& area = UiBoxes::Box(rt, "Flag", &row, FLAG_AT, FLAG_WIDTH, FLAG_HEIGHT);
  for (const Band& band : flag.bands) {
    if (band.width == 0) continue;
    UiBoxes::Plain(rt, "Band", &area, band.color, {band.x * FLAG_WIDTH, band.y * FLAG_HEIGHT, 0},
                   band.width * FLAG_WIDTH, band.height * FLAG_HEIGHT);
  }
}

// A flag shows while the language the picker opened under is current: all five, for this picker.
void FlagRow(Runtime& rt, SceneObject& board, SceneObject& sheet, const Flag& flag, float y,
             const std::string& openedUnder) {
  SceneObject& row = UiBoxes::Picture(rt, std::string("Flag_") + flag.language, &board, "menu_button_secondary",
                                      {0, y, 0}, ROW_WIDTH, ROW_HEIGHT);
  engine::Button& button = row.AddComponent<engine::Button>();
  button.AddClickHandler(button, Closes(sheet));
  ClickSound::On(row);
  FlagSelectLanguage& select = row.AddComponent<FlagSelectLanguage>();
  select.nameItem = openedUnder;
  select.Language = flag.language;
  DrawFlag(rt, row, flag);
  engine::UiLabels::Text(rt, "Name_Txt", &row, flag.name, NAME_AT, NAME);
}

void OpenPicker(SceneObject& canvas) {
  Runtime& rt = canvas.GetRuntime();
  if (canvas.FindChild(MenuLanguage::PICKER)) return;
  const LanguageManager* manager = LanguageManager::Find(rt);
  const std::string current = manager ? manager->CurrentLanguage : std::string();
  SceneObject& sheet = MenuPanels::Sheet(rt, MenuLanguage::PICKER, canvas, "menu_perk_panel", BOARD_WIDTH, BOARD_HEIGHT);
  SceneObject& board = *sheet.FindChild("Board");
  engine::UiLabels::Caption(rt, "Title", &board, "menu.language", TITLE_AT, TITLE);
  for (std::size_t i = 0; i < FLAGS.size(); ++i) {
    FlagRow(rt, board, sheet, FLAGS[i], FIRST_ROW_Y - ROW_STEP * static_cast<float>(i), current);
  }
  ClickSound::On(MenuPanels::Close(rt, board, CLOSE_AT, Closes(sheet)));
}

}  // namespace

std::vector<MenuLanguage::Offered> MenuLanguage::Languages() {
  std::vector<Offered> offered;
  for (const Flag& flag : FLAGS) offered.push_back({flag.language, flag.name});
  return offered;
}

void MenuLanguage::Build(SceneObject& canvas) {
  for (const Flag& flag : FLAGS) canvas.GetRuntime().Texts().AddLasting(flag.name);  // shown in every language
  ClickSound::On(engine::UiButtons::Icon(canvas.GetRuntime(), BUTTON, &canvas, "menu_icon_language", BUTTON_AT,
                                         L::ICON_SIZE, [canvas = engine::HandleOf(canvas)] {
                                           if (canvas) OpenPicker(*canvas);
                                         }));
}

}  // namespace brinewick
