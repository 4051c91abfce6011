#include "scenes/MenuTutorial.h"

#include <array>
#include <string>

#include "menu/TutorialCode.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/CallOn.h"
#include "scenes/ClickSound.h"
#include "scenes/EnableHook.h"
#include "scenes/MenuPanels.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::Vector3;
using T = MenuTutorial;

// Offsets from the board's centre, in reference canvas pixels.
constexpr float BOARD_WIDTH = 960;
constexpr float BOARD_HEIGHT = 1560;
constexpr Vector3 TITLE{0, 650, 0};
constexpr Vector3 CLOSE{440, 740, 0};
constexpr Vector3 BACK{-200, -605, 0};
constexpr Vector3 FORWARD{200, -605, 0};
// Inside the text box: one text over it all, or two that share it (the last step's).
constexpr float TEXT_WIDTH = 800;
constexpr int TEXT_LINES = 3;
constexpr int SHARED_TEXT_LINES = 2;
constexpr Vector3 UPPER_TEXT{0, 72, 0};
constexpr Vector3 LOWER_TEXT{0, -72, 0};

constexpr engine::LabelStyle TITLE_STYLE{.fontSize = 60, .width = 560};
constexpr engine::LabelStyle TEXT_STYLE{.fontSize = 50, .width = TEXT_WIDTH};
constexpr engine::LabelStyle SHARED_TEXT_STYLE{.fontSize = 40, .width = TEXT_WIDTH};

struct Step {
  const char* art;
  std::array<const char*, 2> texts;  // the second may be empty
};

constexpr std::array<Step, TutorialCode::STEPS> STEPS = {{
    {"slides_step1", {"slides.step1", nullptr}},
    {"slides_step2", {"slides.step2", nullptr}},
    {"slides_step3", {"slides.step3", nullptr}},
    {"slides_step4", {"slides.step4", "slides.powerups"}},
}};

// A caption whose rect takes `lines` wrapped lines.
void Text(Runtime& rt, const char* name, SceneObject& box, const char* key, Vector3 at, const engine::LabelStyle& style,
          int lines) {
  engine::TextLabel& label = engine::UiLabels::Caption(rt, name, &box, key, at, style);
  label.Object().FindComponent<engine::UiRect>()->SetSize(
      style.width, static_cast<float>(style.fontSize * lines) * engine::UiLabels::LINE_HEIGHT);
}

// One step's text box, hidden until its slide brings it in.
SceneObject& TextBox(Runtime& rt, SceneObject& parent, const Step& step) {
  SceneObject& box =
      engine::UiBoxes::Picture(rt, TutorialCode::TEXT_BOX, &parent, "slides_text_box", T::TEXT_BOX, T::TEXT_BOX_WIDTH,
                               T::TEXT_BOX_HEIGHT);
  if (step.texts[1]) {
    Text(rt, "Text", box, step.texts[0], UPPER_TEXT, SHARED_TEXT_STYLE, SHARED_TEXT_LINES);
    Text(rt, "More_Text", box, step.texts[1], LOWER_TEXT, SHARED_TEXT_STYLE, SHARED_TEXT_LINES);
  } else {
    Text(rt, "Text", box, step.texts[0], {0, 0, 0}, TEXT_STYLE, TEXT_LINES);
  }
  box.SetActive(false);
  return box;
}

// A step box: its picture and text box inside the inner box named after the step, the same text box
// again as its own child (paging back finds that one), and the buttons of its place in the row.
SceneObject& StepBox(Runtime& rt, SceneObject& board, TutorialCode& slides, int index) {
  const char* name = TutorialCode::STEP_NAMES[static_cast<std::size_t>(index)];
  const Step& step = STEPS[static_cast<std::size_t>(index)];
  SceneObject& box = engine::UiBoxes::Box(rt, name, &board, {0, 0, 0}, BOARD_WIDTH, BOARD_HEIGHT);
  SceneObject& inner = engine::UiBoxes::Box(rt, name, &box, {0, 0, 0}, BOARD_WIDTH, BOARD_HEIGHT);
  engine::UiBoxes::Picture(rt, "Art", &inner, step.art, T::ART, T::ART_WIDTH, T::ART_HEIGHT);
  SceneObject& forward = TextBox(rt, inner, step);
  SceneObject& back = TextBox(rt, box, step);
  // The twins rest in the same place: whichever slides in hides the other.
  forward.AddComponent<EnableHook>(MenuPanels::Hide(back));
  back.AddComponent<EnableHook>(MenuPanels::Hide(forward));
  if (index > 0) MenuPanels::Plate(rt, "Back", box, "slides.back", BACK, false, CallOn(slides, &TutorialCode::goToPrev));
  if (index + 1 < TutorialCode::STEPS) {
    MenuPanels::Plate(rt, "Next", box, "slides.next", FORWARD, true, CallOn(slides, &TutorialCode::goToNext));
  } else {
    MenuPanels::Plate(rt, "Start", box, "slides.start", FORWARD, true,
                      CallOn(slides, &TutorialCode::FaiPartireTutorial));
  }
  box.SetActive(false);
  return box;
}

}  // namespace

SceneObject& MenuTutorial::Build(Runtime& runtime, SceneObject& canvas) {
  SceneObject& sheet = MenuPanels::Sheet(runtime, NAME, canvas, "slides_board", BOARD_WIDTH, BOARD_HEIGHT);
  SceneObject& board = *sheet.FindChild("Board");
  TutorialCode& slides = sheet.AddComponent<TutorialCode>();
  engine::UiLabels::Caption(runtime, "Title", &board, "slides.title", TITLE, TITLE_STYLE);
  slides.passo1_box = &StepBox(runtime, board, slides, 0);
  slides.passo2_box = &StepBox(runtime, board, slides, 1);
  slides.passo3_box = &StepBox(runtime, board, slides, 2);
  slides.passo4_box = &StepBox(runtime, board, slides, 3);
  ClickSound::On(MenuPanels::Close(runtime, board, CLOSE, MenuPanels::Hide(sheet)));
  sheet.SetActive(false);
  return sheet;
}

}  // namespace brinewick
