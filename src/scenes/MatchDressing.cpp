/*
 * Builds the match's scenery, its animated figures and the level intro, and hands their pointers
 * to the components that run them. The frames of an animation are separate objects laid out in
 * advance, so playing one means showing one frame and hiding another. World figures are sprites
 * placed in world units, while backgrounds, the joypad and the intro plate are pictures on
 * canvases of their own. BuildAnimations puts its flash and countdown on the caller's HUD, and
 * BuildIntro passes the caller's canvas on to the intro's component.
 */
#include "scenes/MatchDressing.h"

#include <string>

#include "match/AnimLevelMystert.h"
#include "match/AnimLevelNum.h"
#include "match/AnimationManager.h"
#include "match/BackgroundHandler.h"
#include "match/SharkEnableColor.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/kit/Captions.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/MatchLayout.h"
#include "scenes/WorldSprites.h"

namespace brinewick {
namespace {

using engine::Canvas;
using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using engine::UiLabels;
using L = MatchLayout;
using S = WorldSprites;

constexpr engine::Vector3 SCREEN_CENTRE{Canvas::REFERENCE_WIDTH / 2, Canvas::REFERENCE_HEIGHT / 2, 0};
// The panels' dark blue, for text that sits straight on the scenery.
constexpr engine::Color PANEL_INK{0.086f, 0.188f, 0.247f, 1};
constexpr engine::LabelStyle COUNTDOWN{.fontSize = 260, .color = PANEL_INK};  // reads on the sky and the sea
constexpr engine::LabelStyle JOYPAD_LEVEL{.fontSize = 64};
constexpr engine::LabelStyle INTRO_LEVEL{.fontSize = 140, .width = 640};
constexpr engine::Vector3 INTRO{540, 1100, 0};
constexpr float INTRO_WIDTH = 700;
constexpr float INTRO_HEIGHT = 400;
constexpr float JOYPAD_HEIGHT = 320;
// The three sorting orders work together: the background at -10 lies under the joypad at -5, and
// the intro at 20 lies over both.
constexpr int INTRO_SORTING_ORDER = 20;
constexpr int BACKGROUND_SORTING_ORDER = -10;
constexpr int JOYPAD_SORTING_ORDER = -5;  // over the background, under the world's sprites
constexpr engine::Color LOSS_FLASH{0.85f, 0.12f, 0.08f, 1};

// Loops here count in int, while the arrays are indexed by std::size_t.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void MatchDressing::BuildBackground(Runtime& rt) {
  SceneObject& canvas = UiBoxes::Canvas(rt, "Background", BACKGROUND_SORTING_ORDER);
  auto& background = canvas.AddComponent<BackgroundHandler>();
  // Both sets start switched off, so no scenery shows until a picture is activated. The same index
  // gives the sepia and the coloured version of one background.
  for (int i = 0; i < BackgroundHandler::BACKGROUNDS; ++i) {
    background.sepiaBackground[At(i)] =
        &UiBoxes::Picture(rt, "Sepia" + std::to_string(i), &canvas, "background_sepia_" + std::to_string(i),
                          SCREEN_CENTRE, Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT);
    background.sepiaBackground[At(i)]->SetActive(false);
  }
  // A loop of its own, so that all coloured pictures come after all sepia ones among the canvas's
  // children; merging the loops would interleave them.
  for (int i = 0; i < BackgroundHandler::BACKGROUNDS; ++i) {
    background.screenBackground[At(i)] =
        &UiBoxes::Picture(rt, "Screen" + std::to_string(i), &canvas, "background_" + std::to_string(i),
                          SCREEN_CENTRE, Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT);
    background.screenBackground[At(i)]->SetActive(false);
  }
  for (bool right : {false, true}) {
    // The ring round each arrow marks where a tap moves the boats; it fades with its arrow.
    const engine::Vector3 at{right ? L::ARROW_X : -L::ARROW_X, L::ARROW_Y, 0};
    // Hides a sprite through its alpha and leaves the object active, so raising the alpha is
    // enough to bring it back. Its other colour channels are kept.
    auto hidden = [](SceneObject& object) {
      auto* sprite = object.FindComponent<engine::Sprite>();
      sprite->SetColor(sprite->GetColor().WithAlpha(0));
      return sprite;
    };
    // The left side is built first, so arrowRings holds the left ring at 0 and the right one at 1.
    // Rings and arrows are made without a parent, outside the background canvas.
    background.arrowRings.push_back(hidden(S::Add(rt, right ? "RightRing" : "LeftRing", nullptr, "arrow_ring", at, S::POPUPS)));
    engine::Sprite* arrow = hidden(S::Add(rt, right ? "RightArrow" : "LeftArrow", nullptr, right ? "arrow_right" : "arrow_left", at, S::POPUPS));
    (right ? background.rightArrow : background.leftArrow) = arrow;
  }
}

void MatchDressing::BuildAnimations(Runtime& rt, SceneObject& hud) {
  SceneObject& root = rt.CreateObject("Animations");
  auto& animations = root.AddComponent<AnimationManager>();
  // The bucket man and the pullers have two frames each, and frame 0 is the one visible at the
  // start.
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i);
    animations.bucketMan[At(i)] =
        &S::Add(rt, "BucketMan" + n, &root, "bucket_man_" + n, {0, L::BUCKET_Y, 0}, S::FIGURES, i == 0);
    animations.pullerLeft[At(i)] =
        &S::Add(rt, "PullerLeft" + n, &root, "puller_" + n, {-L::PULLER_X, L::PULLER_Y, 0}, S::FIGURES, i == 0);
    animations.pullerRight[At(i)] =
        &S::Add(rt, "PullerRight" + n, &root, "puller_" + n, {L::PULLER_X, L::PULLER_Y, 0}, S::FIGURES, i == 0);
    // Both sides use the same puller pictures, so the right one is mirrored.
    animations.pullerRight[At(i)]->FindComponent<engine::Sprite>()->SetFlipX(true);
  }
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    // The left jumper runs its frames from 2 to 0, the right one from 0 to 2: both hop boat to jetty.
    const engine::Vector3 left = L::JUMP_PATH[At(2 - i)];
    const engine::Vector3 right = L::JUMP_PATH[At(i)];
    animations.jumpManLeft[At(i)] =
        &S::Add(rt, "JumpLeft" + n, &root, "jumper_" + n, {-left.x, left.y, 0}, S::PASSENGERS, false);
    animations.jumpManRight[At(i)] =
        &S::Add(rt, "JumpRight" + n, &root, "jumper_" + n, right, S::PASSENGERS, false);
    animations.jumpManRight[At(i)]->FindComponent<engine::Sprite>()->SetFlipX(true);
  }
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    // Shark frames stay active and are shown by drawing or not, so their colour switch always works.
    SceneObject& frame =
        S::Add(rt, "Shark" + n, &root, "shark_sepia_" + n, {L::SHARK_X[At(i)], L::SHARK_Y, 0}, S::SHARK);
    frame.FindComponent<engine::Sprite>()->SetEnabled(i == 0);
    // The sprite starts with its sepia picture, and the component is given the name of the
    // coloured picture for the same frame, so the two names must keep matching numbers.
    animations.shark[At(i)] = &frame.AddComponent<SharkEnableColor>("shark_color_" + n);
  }
  // One picture repeated at five places in the sea, all hidden until a pirate is lost.
  for (int i = 0; i < 5; ++i) {
    animations.manInSea[At(i)] = &S::Add(rt, "ManInSea" + std::to_string(i), &root, "pirate_in_sea",
                                         {L::SEA_X[At(i)], L::SEA_Y, 0}, S::SEA, false);
  }
  // Over the world and the HUD's counters, for the moment it flashes.
  SceneObject& flash = UiBoxes::Plain(rt, "LossFlash", &hud, LOSS_FLASH.WithAlpha(0), SCREEN_CENTRE,
                                      Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT);
  animations.lossFlash = flash.FindComponent<engine::Image>();
  flash.SetActive(false);
  engine::TextLabel& countDown = UiLabels::Text(rt, "CountDown", &hud, "3", L::PANEL, COUNTDOWN);
  // Keeps the object and not the label, so the whole countdown can be switched on and off; the "3"
  // is only its starting text.
  animations.countDown = &countDown.Object();
  countDown.Object().SetActive(false);
}

// The caller's canvas supplies the runtime and is handed to the animation; the joypad and the
// intro plate each get their own canvas, because they sort differently.
void MatchDressing::BuildIntro(SceneObject& canvas, bool mystery) {
  Runtime& rt = canvas.GetRuntime();
  // The joypad is drawn under the world, so the shark and a drowning pirate swim over its level plate.
  SceneObject& padCanvas = UiBoxes::Canvas(rt, "JoypadCanvas", JOYPAD_SORTING_ORDER);
  SceneObject& joypad =
      UiBoxes::Picture(rt, "Joypad", &padCanvas, "control_panel", L::JOYPAD, Canvas::REFERENCE_WIDTH, JOYPAD_HEIGHT);
  engine::TextLabel& padText = UiLabels::Text(rt, "JoypadLevel", &joypad, "", {0, 0, 0}, JOYPAD_LEVEL);

  SceneObject& introCanvas = UiBoxes::Canvas(rt, "IntroCanvas", INTRO_SORTING_ORDER);
  SceneObject& intro = UiBoxes::Box(rt, "Intro", &introCanvas, INTRO, INTRO_WIDTH, INTRO_HEIGHT);
  intro.AddComponent<engine::FadeGroup>();
  intro.AddComponent<engine::Image>(mystery ? "intro_mystery" : "intro_level");
  engine::TextLabel& levelText = UiLabels::Text(rt, "LevelText", &intro, "", {0, -40, 0}, INTRO_LEVEL);
  // Either component is handled as an AnimLevelNum, so the joypad and canvas pointers set at the
  // end serve both kinds of match.
  AnimLevelNum& anim = mystery ? intro.AddComponent<AnimLevelMystert>() : intro.AddComponent<AnimLevelNum>();
  // In a numbered level both labels start empty and go to the component to fill. A mystery match
  // writes its fixed caption here and leaves the component's two text pointers unset, so code
  // using them must allow for that.
  if (!mystery) {
    anim.levelText = &levelText;
    anim.levelTextJoypad = &padText;
  } else {
    levelText.SetText(engine::Captions::Text("match.mystery"));
    padText.SetText(engine::Captions::Text("match.mystery"));
  }
  anim.joypad = &joypad;
  anim.UI_Canvas = &canvas;
}

}  // namespace brinewick
