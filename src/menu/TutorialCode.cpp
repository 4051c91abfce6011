/*
 * Pages through the tutorial's step boxes and slides each text in. Enabled resets the count and
 * opens the first step through goToNext; both paging methods settle a running slide, switch boxes,
 * then call SlideOut, whose completion calls moveObj to bring the text back. After a page within
 * range, num is the shown step counted from 1, while the box array counts from 0.
 */
#include "menu/TutorialCode.h"

#include <string>

#include "audio/AudioManager.h"
#include "menu/FadeController.h"
#include "menu/SceneSearch.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Tweener.h"

namespace brinewick {
namespace {

void PlayButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
}

}  // namespace

void TutorialCode::Enabled() {
  num = 0;
  for (engine::SceneObject* box : Boxes()) box->SetActive(false);
  goToNext();
}

void TutorialCode::goToNext() {
  SettleText();
  const int shown = num;
  num += 1;
  // A press on the last step raises num to 5 but changes no box; the same text just slides again.
  if (shown >= 0 && shown < STEPS) {
    const auto boxes = Boxes();
    if (shown > 0) boxes[shown - 1]->SetActive(false);
    boxes[shown]->SetActive(true);
    boxTesto = boxes[shown]->FindChild(std::string(STEP_NAMES[shown]) + "/" + TEXT_BOX);
  }
  SlideOut(-SLIDE_DISTANCE);
  PlayButtonSound();
}

void TutorialCode::goToPrev() {
  SettleText();
  num -= 1;
  PlayButtonSound();
  if (num >= 1 && num <= STEPS) {
    const auto boxes = Boxes();
    const int step = num - 1;
    // From 1 to 3 the next box goes; at 4 (after a press of next on the last step) the third one does.
    boxes[num < STEPS ? num : STEPS - 2]->SetActive(false);
    boxes[step]->SetActive(true);
    boxTesto = boxes[step]->FindChild(TEXT_BOX);
  }
  SlideOut(SLIDE_DISTANCE);
}

void TutorialCode::FaiPartireTutorial() {
  PlayButtonSound();
  FindInScene<FadeController>(*this)->SelectNextScene(TUTORIAL_SCENE);
}

void TutorialCode::SettleText() {
  if (!boxTesto || !engine::Tweener::IsTweening(*boxTesto)) return;
  engine::Tweener::Cancel(*boxTesto);
  boxTesto->SetActive(true);
  engine::Vector3 rest = boxTesto->GetTransform().Position();
  rest.x = boxTesto_X0;
  boxTesto->GetTransform().SetPosition(rest);
}

void TutorialCode::SlideOut(float offset) {
  // This x is where moveObj returns the text, so SettleText has to run first. From x = 600, paging
  // forward sends it to -1900 and then back to 600.
  boxTesto_X0 = boxTesto->GetTransform().Position().x;
  engine::Tweener::MoveX(*boxTesto, boxTesto_X0 + offset, SLIDE_OUT_SECONDS,
                         {.onComplete = [self = engine::HandleOf(*this)] {
                           // The tween runs on the text box and may finish after this component is
                           // gone, so the handle is checked first.
                           if (TutorialCode* live = self.Get()) live->moveObj();
                         }});
}

void TutorialCode::moveObj() {
  boxTesto->SetActive(true);
  engine::Tweener::MoveX(*boxTesto, boxTesto_X0, RETURN_SECONDS, {.ease = engine::Ease::OUT_BACK});
}

}  // namespace brinewick
