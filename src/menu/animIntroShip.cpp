/*
 * Plays the intro as a set of tweens. Created measures the screen and moves the loading bar to its
 * empty place; Started then sets the ship, the waves and the titles going. The ship's two motions
 * keep themselves alive, each completion starting the opposite move. The bar's completion leads to
 * ShowPlayButton, so the button is fully in place about 4.7 s after the start: 3.5 s of bar, 0.2 s
 * of delay and 1 s of slide.
 */
#include "menu/animIntroShip.h"

#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/Image.h"

namespace brinewick {
namespace {

using engine::Ease;
using engine::Tweener;

constexpr float EMPTY_BAR_SHIFT = 1400;
constexpr float SHIP_SECONDS = 5;
constexpr float SHIP_ROLL = 5;
constexpr float WAVE_SECONDS = 2;

void FadeIn(engine::Image& image, float seconds, float delay) {
  // Alpha drops to 0 at once, so an image with a delay stays invisible until its fade begins.
  image.SetColor(image.GetColor().WithAlpha(0));
  Tweener::Alpha(image.Object(), 1, seconds, {.delay = delay});
}

}  // namespace

void animIntroShip::Created() {
  SW = static_cast<float>(GetRuntime().ScreenWidth());
  SH = static_cast<float>(GetRuntime().ScreenHeight());
  risoluzione = SW / SH;
  // The full position has to be read before the bar is shifted, as ShowTitles later moves the bar
  // back to it.
  loadingBar_posX0 = loadingBar->GetTransform().Position().x;
  Tweener::MoveX(*loadingBar, loadingBar_posX0 - EMPTY_BAR_SHIFT, 0.001f);  // the bar starts empty
}

void animIntroShip::Started() {
  const engine::Vector3 shipStart = ship->GetTransform().Position();
  ship_posX0 = shipStart.x;
  ship_posY0 = shipStart.y;
  RockShip(-SHIP_ROLL);
  DriftShip(true);
  const engine::TweenOptions waves{.ease = Ease::IN_OUT_CUBIC, .pingPongLoops = engine::Tween::FOREVER};
  // The targets scale with the screen width: at 1920 this wave swings between its scene position
  // and about 885.
  Tweener::MoveX(*onde1, SW / rapporto, WAVE_SECONDS, waves);
  Tweener::MoveX(*onde2, SW / 2.11f, WAVE_SECONDS, waves);
  Tweener::MoveX(*onde3, SW / 2.05f, WAVE_SECONDS, waves);
  ShowTitles();
}

// To one side, then the other, forever.
void animIntroShip::RockShip(float degrees) {
  Tweener::RotateZ(*ship, degrees, SHIP_SECONDS,
                   {.ease = Ease::IN_OUT_CUBIC, .onComplete = [this, degrees] { RockShip(-degrees); }});
}

// Back and up a little, then forward and down, forever; the horizontal move sets the pace.
void animIntroShip::DriftShip(bool away) {
  // From a start of (500, 300) the ship goes to (400, 320), then (700, 200), and on between those
  // two. Both targets are measured from the start position, so the drift does not add up.
  Tweener::MoveX(*ship, away ? ship_posX0 - 100 : ship_posX0 + 200, SHIP_SECONDS,
                 {.ease = Ease::IN_OUT_CUBIC, .onComplete = [this, away] { DriftShip(!away); }});
  Tweener::MoveY(*ship, away ? ship_posY0 + 20 : ship_posY0 - 100, SHIP_SECONDS);
}

void animIntroShip::ShowTitles() {
  FadeIn(*logo_png, 1, 0);
  FadeIn(*face_png, 1, 1);
  Tweener::Scale(*logo_obj, {1, 1, 1}, 1.6f, {.ease = Ease::OUT_BACK});
  Tweener::Scale(*face_obj, {0.65f, 0.65f, 0.65f}, 1.6f, {.delay = 0.8f, .ease = Ease::OUT_BACK});
  Tweener::MoveX(*loadingBar, loadingBar_posX0, LOADING_SECONDS,
                 {.ease = Ease::OUT_SINE, .onComplete = [this] { ShowPlayButton(); }});
}

void animIntroShip::ShowPlayButton() {
  loadingBarBox->SetActive(false);
  // 1024 x 768 gives 1.33 and a height of 274; 1920 x 1080 gives 1.78 and 154.
  Tweener::MoveY(*play_btn, risoluzione <= WIDE_SCREEN ? PLAY_Y : PLAY_Y_WIDE, PLAY_SECONDS,
                 {.delay = PLAY_DELAY, .ease = Ease::OUT_CUBIC});
}

}  // namespace brinewick
