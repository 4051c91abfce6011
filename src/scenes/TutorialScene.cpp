/*
 * Assembles the tutorial level from the ordinary match's builders, adding tutorial components to
 * the objects that already carry the match's Player and AnimationManager. The script sits on the
 * grid object, and BuildScript gives it six speech panels, a reward board and a template for the
 * diamond. A tap on a panel's control calls back into that script, which either swaps one panel
 * for the next or loads the game level. The order in Build matters, because later steps look up
 * components that must already be in the scene.
 */
#include "scenes/TutorialScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "match/AnimationManager.h"
#include "match/Player.h"
#include "match/Powerup.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapGuard.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/MatchBoats.h"
#include "scenes/MatchDressing.h"
#include "scenes/MatchGrid.h"
#include "scenes/MatchScene.h"
#include "scenes/SceneFader.h"
#include "scenes/TutorialLayout.h"
#include "scenes/WorldSprites.h"
#include "tutorial/AnimationTutorial.h"
#include "tutorial/BehTutorial.h"
#include "tutorial/LevelManagerTutorial.h"
#include "tutorial/MatrixManagerTutorial.h"
#include "tutorial/PlayerTutorial.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using L = TutorialLayout;

// The balloons' dark blue ink, as on the match's panels.
constexpr engine::Color INK{0.086f, 0.188f, 0.247f, 1};
constexpr engine::LabelStyle BALLOON_TEXT{.fontSize = 42, .width = L::TEXT_WIDTH, .color = INK};
// The caption is 30 narrower than the button, 250 of 280, which leaves 15 free on each side.
const engine::ButtonLook BALLOON_BUTTON{.picture = "button_panel",
                                        .width = L::BUTTON_WIDTH,
                                        .height = L::BUTTON_HEIGHT,
                                        .caption = {.fontSize = 44, .width = L::BUTTON_WIDTH - 30}};
constexpr engine::LabelStyle SCORE_TEXT{.fontSize = 84, .width = 320};

// One speech panel: its text, which side its face is on, and the caption of its control, if any.
struct Speech {
  const char* text;
  bool mirrored;
  // Null means no button: BuildPanel then centres the text vertically and drops the callback it
  // was given.
  const char* control;
};
// The third and fifth panels are the mirrored ones: their faces grow out of x scale -1.
constexpr std::array<Speech, 6> PANELS{{{"balloon.1", false, "balloon.next"},
                                       {"balloon.2", false, nullptr},
                                       {"balloon.3", true, nullptr},
                                       {"balloon.4", false, "balloon.next"},
                                       {"balloon.5", true, nullptr},
                                       {"balloon.6", false, "balloon.play"}}};

SceneObject& BuildPanel(Runtime& rt, SceneObject& canvas, int number, const Speech& speech,
                        std::function<void()> onControl) {
  // The box has no size and sits at the canvas origin, so the face and the balloon are placed in
  // plain canvas coordinates.
  SceneObject& panel = UiBoxes::Box(rt, "Pannello" + std::to_string(number), &canvas, {0, 0, 0}, 0, 0);
  // Both layouts make face and balloon meet without overlapping. Unmirrored, the balloon spans 45
  // to 825 and the face 825 to 1065; mirrored, the face spans 15 to 255 and the balloon 255 to
  // 1035.
  const float faceX = speech.mirrored ? L::MIRRORED_FACE_X : L::FACE_X;
  const float balloonX = speech.mirrored ? L::MIRRORED_BALLOON_X : L::BALLOON_X;
  SceneObject& face = UiBoxes::Picture(rt, "face", &panel, "tutorial_face", {faceX, L::PANEL_Y, 0}, L::FACE_SIZE,
                                       L::FACE_SIZE);
  if (speech.mirrored) face.GetTransform().SetLocalScale({-1, 1, 1});
  SceneObject& balloon =
      UiBoxes::Picture(rt, "baloon", &panel, speech.mirrored ? "tutorial_balloon_left" : "tutorial_balloon_right",
                       {balloonX, L::PANEL_Y, 0}, L::BALLOON_WIDTH, L::BALLOON_HEIGHT);
  // The tail takes one side of the picture: the text centres on the rest.
  const float inner = speech.mirrored ? L::BALLOON_INNER_SHIFT : -L::BALLOON_INNER_SHIFT;
  // With a button the text moves up by 52, as the button takes the band from -133 to -43 below the
  // balloon's centre.
  const float textY = speech.control ? L::TEXT_Y_ABOVE_BUTTON : 0;
  engine::UiLabels::Caption(rt, "Text", &balloon, speech.text, {inner, textY, 0}, BALLOON_TEXT);
  if (speech.control) {
    engine::UiButtons::Captioned(rt, "Control", &balloon, speech.control, {inner, L::BUTTON_Y, 0}, BALLOON_BUTTON,
                                 std::move(onControl));
    panel.AddComponent<engine::TapGuard>();
  }
  panel.SetActive(false);
  return panel;
}

// The tutorial's diamond: the grid's power-up look, with a record that gives nothing when caught.
engine::Template Diamante() {
  // The lambda keeps the shared pointer, so the record lives at least as long as the template, and
  // every diamond made from it refers to this one record.
  auto record = std::make_shared<Powerup>(Powerup{"Diamond", "powerup_diamond", 0.1f, {}, {}});
  return [record](Runtime& r, SceneObject* parent) -> SceneObject& {
    SceneObject& object = r.CreateObject("diamante", parent);
    object.SetTag("Powerup");
    object.AddComponent<engine::Sprite>(record->image).SetSortingOrder(WorldSprites::FIGURES);
    object.AddComponent<BehTutorial>().SetPowerup(engine::Handle<Powerup>(record));
    return object;
  };
}

void BuildScript(Runtime& rt, MatrixManagerTutorial& script) {
  SceneObject& canvas = UiBoxes::Canvas(rt, "TutorialCanvas", TutorialScene::PANEL_SORTING_ORDER);
  // The controls: each hides its panel and moves the script on; the script calls them nowhere itself.
  const engine::Handle<MatrixManagerTutorial> self = engine::HandleOf(script);
  // Wraps an action for a button: the handle is resolved at each tap, so a tap after the script is
  // gone does nothing, and the sound comes before the action, which may load another level.
  auto control = [self](std::function<void(MatrixManagerTutorial&)> action) {
    return [self, action = std::move(action)] {
      if (MatrixManagerTutorial* s = self.Get()) {
        s->Sound();
        action(*s);
      }
    };
  };
  std::array<SceneObject*, 6> panels{};
  // Matched to PANELS by index, so the two must change together: entries 0, 3 and 5 have both a
  // caption and an action here. An action without a caption would be dropped, and a caption
  // without an action would get a button with an empty callback.
  const std::array<std::function<void(MatrixManagerTutorial&)>, 6> actions{
      [](MatrixManagerTutorial& s) {
        s.pannello->SetActive(false);
        s.AddContatore();
        s.startAnimPanel(s.pannello2);
      },
      {},
      {},
      [](MatrixManagerTutorial& s) {
        s.pannello4->SetActive(false);
        s.AddContatore();
        s.startAnimPanel(s.pannello5);
      },
      {},
      [](MatrixManagerTutorial& s) { s.LoadGameLevel(); }};
  for (std::size_t i = 0; i < PANELS.size(); ++i) {
    std::function<void()> onControl;
    // Empty entries are not wrapped, since the wrapper would look callable and then throw on
    // calling the empty function inside.
    if (actions[i]) onControl = control(actions[i]);
    panels[i] = &BuildPanel(rt, canvas, static_cast<int>(i + 1), PANELS[i], std::move(onControl));
  }
  // The actions read these fields when tapped, not when they are created, so filling them after
  // the loop is soon enough.
  script.pannello = panels[0];
  script.pannello2 = panels[1];
  script.pannello3 = panels[2];
  script.pannello4 = panels[3];
  script.pannello5 = panels[4];
  script.pannello6 = panels[5];

  SceneObject& score = UiBoxes::Picture(rt, "Score", &canvas, "tutorial_score", L::SCORE, L::SCORE_WIDTH, L::SCORE_HEIGHT);
  script.moneyText = &engine::UiLabels::Text(rt, "Money", &score, "0", {0, 0, 0}, SCORE_TEXT);
  score.SetActive(false);
  script.scoreObject = &score;
  script.folderFalling = &rt.CreateObject("FolderFalling", &script.Object());
  script.diamante = Diamante();
}

}  // namespace

void TutorialScene::Build(Runtime& rt) {
  rt.CreateObject("LevelManager").AddComponent<LevelManagerTutorial>();
  SceneObject& canvas = UiBoxes::Canvas(rt, "UI_Canvas", MatchScene::CANVAS_SORTING_ORDER);
  MatchDressing::BuildBackground(rt);
  // The boats and the animations start before the grid, whose first step at start moves passengers.
  MatchBoats::Build(rt);
  // The lookup is dereferenced unchecked, so a Player has to be in the scene by this point.
  rt.FindComponentInScene<Player>()->Object().AddComponent<PlayerTutorial>();
  MatchDressing::BuildAnimations(rt, canvas);
  // The same holds for AnimationManager, hence the place after BuildAnimations.
  rt.FindComponentInScene<AnimationManager>()->Object().AddComponent<AnimationTutorial>();
  auto& script = rt.CreateObject("Grid").AddComponent<MatrixManagerTutorial>();
  MatchGrid::AuthorRows(script);
  MatchGrid::BuildPowerups(rt, canvas);
  MatchDressing::BuildIntro(canvas, false);
  BuildScript(rt, script);
  SceneFader::Add(rt);
}

}  // namespace brinewick
