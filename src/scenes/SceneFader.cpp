/*
 * Puts a black curtain on a canvas of its own, beside one object carrying both the animator and
 * the FadeController, and has FadeClips join the animator, the curtain's fade group and the
 * controller into fades lasting FADE_SECONDS.
 */
#include "scenes/SceneFader.h"

#include "menu/FadeClips.h"
#include "menu/FadeController.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/kit/UiBoxes.h"

namespace brinewick {
namespace {

// Wider and taller than any screen's canvas area, bars included.
constexpr float CURTAIN_SCALE = 4;

}  // namespace

FadeController& SceneFader::Add(engine::Runtime& runtime) {
  using engine::Canvas;
  engine::SceneObject& canvas = engine::UiBoxes::Canvas(runtime, "FaderCanvas", SORTING_ORDER);
  engine::SceneObject& object = runtime.CreateObject(NAME, &canvas);
  engine::Animator& animator = object.AddComponent<engine::Animator>();
  FadeController& fader = object.AddComponent<FadeController>();
  // Centred on the reference canvas and four times its size: 1080 × 1920 gives a 4320 × 7680
  // curtain around (540, 960).
  engine::SceneObject& curtain = engine::UiBoxes::Plain(
      runtime, "Curtain", &object, engine::Color::Black(), {Canvas::REFERENCE_WIDTH / 2, Canvas::REFERENCE_HEIGHT / 2, 0},
      Canvas::REFERENCE_WIDTH * CURTAIN_SCALE, Canvas::REFERENCE_HEIGHT * CURTAIN_SCALE);
  engine::FadeGroup& group = curtain.AddComponent<engine::FadeGroup>();
  // The curtain stays stretched over the whole scene, so it has to let taps through.
  group.SetBlocksTaps(false);
  FadeClips::AddTo(animator, group, fader, FADE_SECONDS);
  return fader;
}

}  // namespace brinewick
