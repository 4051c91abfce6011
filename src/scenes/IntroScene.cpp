/*
 * Builds the intro's objects and hands them to one animIntroShip component through its pointers.
 * The canvas and that component come first, because the helpers hang their pieces on the one and
 * store them in the other. Two FrameHooks then work each frame: one copies the logo's alpha to the
 * title, the other turns the marker's position into the bar's fill. Both hold what they read by
 * handle and skip the frame when a piece is gone.
 */
#include "scenes/IntroScene.h"

#include <algorithm>
#include <string>

#include "menu/animIntroShip.h"
#include "menu/enterToMenu.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/FrameHook.h"
#include "scenes/IntroLayout.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneFader.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using L = IntroLayout;

SceneObject& WaveStrip(Runtime& rt, SceneObject& canvas, const L::Wave& wave, int index) {
  SceneObject& strip = rt.CreateObject("Onde" + std::to_string(index + 1), &canvas);
  strip.GetTransform().SetLocalPosition(wave.start);
  for (int k = 0; k < L::WAVE_TILES; ++k) {
    // Centres the row on the strip's origin. With 12 tiles of 256, the first stands at -5.5 * 256
    // = -1408 and the last at 1408, so the strip is 3072 wide and moves as one object.
    const float x = (static_cast<float>(k) - (L::WAVE_TILES - 1) / 2.0f) * L::WAVE_TILE;
    UiBoxes::Picture(rt, "Tile", &strip, wave.picture, {x, 0, 0}, L::WAVE_TILE, wave.height);
  }
  return strip;
}

// A group that grows in, with its picture inside it.
engine::Image& Group(Runtime& rt, SceneObject& canvas, const char* name, const char* picture, engine::Vector3 at,
                     float width, float height, float startScale, SceneObject*& group) {
  // The new group goes back through the reference parameter and its image through the return
  // value, so the caller can store both: the group carries the scale, the image the colour.
  group = &UiBoxes::Box(rt, name, &canvas, at, width, height);
  group->GetTransform().SetLocalScale({startScale, startScale, startScale});
  return *UiBoxes::Picture(rt, std::string(name) + "Image", group, picture, {0, 0, 0}, width, height)
              .FindComponent<engine::Image>();
}

void BuildTitles(Runtime& rt, SceneObject& canvas, animIntroShip& intro) {
  intro.face_png = &Group(rt, canvas, "Crew", "intro_crew", L::CREW, L::CREW_WIDTH, L::CREW_HEIGHT,
                          L::CREW_START_SCALE, intro.face_obj);
  intro.logo_png = &Group(rt, canvas, "Logo", "intro_logo", L::LOGO, L::LOGO_WIDTH, L::LOGO_HEIGHT,
                          L::LOGO_START_SCALE, intro.logo_obj);
  // Parented to the logo's image, so the title grows with the logo's group. Scale is inherited
  // that way; the fade is not, which is why the hook below copies it.
  engine::TextLabel& title = engine::UiLabels::Caption(
      rt, "Title", &intro.logo_png->Object(), "intro.title", L::TITLE,
      {.fontSize = L::TITLE_SIZE, .width = L::TITLE_WIDTH, .color = L::TITLE_GOLD});
  // The title fades in with its logo.
  title.Object().AddComponent<FrameHook>(
      [label = engine::HandleOf(title), logo = engine::HandleOf(*intro.logo_png)] {
        // Only the alpha is taken over, so the title keeps its gold.
        if (label && logo) label->SetColor(label->GetColor().WithAlpha(logo->GetColor().a));
      });
}

void BuildBar(Runtime& rt, SceneObject& canvas, animIntroShip& intro) {
  intro.loadingBarBox = &UiBoxes::Picture(rt, "LoadingBarBox", &canvas, "intro_bar_back", L::BAR, L::BAR_WIDTH,
                                          L::BAR_HEIGHT);
  SceneObject& fill =
      UiBoxes::Picture(rt, "Fill", intro.loadingBarBox, "intro_bar_fill", {0, 0, 0}, L::FILL_WIDTH, L::FILL_HEIGHT);
  engine::Image& fillImage = *fill.FindComponent<engine::Image>();
  fillImage.SetFillMethod(engine::Image::FillMethod::HORIZONTAL);
  // The intro moves this marker; the fill in the frame shows how far it has come back.
  intro.loadingBar = &rt.CreateObject("LoadingBar", intro.loadingBarBox);
  // Reads the marker rather than a timer, so the drawn bar follows whatever moves the marker. The
  // handles matter because the hook runs long after this function has returned.
  fill.AddComponent<FrameHook>([image = engine::HandleOf(fillImage), marker = engine::HandleOf(*intro.loadingBar),
                                anim = engine::HandleOf(intro)] {
    if (!image || !marker || !anim) return;
    // Measured from the component's loadingBar_posX0. A marker 700 to the left gives 700 / 1400 =
    // 0.5, a half-full bar; 1400 or more gives an empty one, and a marker at or right of that
    // position a full one.
    const float behind = anim->loadingBar_posX0 - marker->GetTransform().Position().x;
    image->SetFillAmount(1 - std::clamp(behind / IntroScene::EMPTY_BAR_SHIFT, 0.0f, 1.0f));
  });
}

}  // namespace

void IntroScene::Build(Runtime& runtime) {
  RunObjects::Build(runtime);
  SceneObject& canvas = UiBoxes::Canvas(runtime, "IntroCanvas", 0);
  // Four times the reference size in both directions, centred, so the sky still covers a screen
  // whose shape differs from the reference canvas.
  UiBoxes::Plain(runtime, "Sky", &canvas, L::SKY,
                 {engine::Canvas::REFERENCE_WIDTH / 2, engine::Canvas::REFERENCE_HEIGHT / 2, 0},
                 engine::Canvas::REFERENCE_WIDTH * 4, engine::Canvas::REFERENCE_HEIGHT * 4);
  animIntroShip& intro = runtime.CreateObject("Intro", &canvas).AddComponent<animIntroShip>();
  intro.ship = &UiBoxes::Picture(runtime, "Ship", &canvas, "intro_ship", L::SHIP, L::SHIP_WIDTH, L::SHIP_HEIGHT);
  intro.onde1 = &WaveStrip(runtime, canvas, L::WAVES[0], 0);
  intro.onde2 = &WaveStrip(runtime, canvas, L::WAVES[1], 1);
  intro.onde3 = &WaveStrip(runtime, canvas, L::WAVES[2], 2);
  BuildTitles(runtime, canvas, intro);
  BuildBar(runtime, canvas, intro);

  SceneObject& play = UiBoxes::Picture(runtime, "Play", &canvas, "intro_play", L::PLAY_START, L::PLAY_SIZE, L::PLAY_SIZE);
  auto& enter = play.AddComponent<enterToMenu>();
  // The click handler is tied to the enterToMenu component on the same object, whose enter it
  // calls.
  play.AddComponent<engine::Button>().AddClickHandler(enter, [&enter] { enter.enter(); });
  intro.play_btn = &play;
  SceneFader::Add(runtime);
}

}  // namespace brinewick
