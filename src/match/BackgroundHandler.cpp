#include "match/BackgroundHandler.h"

#include "match/LevelManager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/HandleOrNone.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tweener.h"

namespace brinewick {
namespace {

constexpr int FALLBACK_INDEX = 8;   // Mystery and anything outside the ten levels
constexpr int BLINKS = 4;           // rises of the arrows
constexpr float BLINK_LOW = 0.3f;   // the alpha the arrows fall back to between rises
constexpr float BLINK_SECONDS = 1;  // each rise and each fall

}  // namespace

int BackgroundHandler::IndexForLevel(int levelNumber) {
  // Levels 4 and 5 reuse the pictures of levels 1 and 2.
  static constexpr int INDEX_OF_LEVEL[] = {0, 1, 2, 0, 1, 3, 4, 5, 6, 7};
  if (levelNumber < 1 || levelNumber > 10) return FALLBACK_INDEX;
  return INDEX_OF_LEVEL[levelNumber - 1];
}

void BackgroundHandler::Created() {
  int index = 0;
  if (GetRuntime().ActiveSceneName() != "Tutorial") {
    cont = 0;
    numOpacity = 0;
    levelValue = LevelManager::link->GetLevel().num;
    index = IndexForLevel(levelValue);
    if (index == FALLBACK_INDEX) levelValue = 0;
  }
  const auto slot = static_cast<std::size_t>(index);
  screenBackground[slot]->SetActive(true);
  sepiaBackground[slot]->SetActive(true);
  actualScreenImg = HandleOrNone(screenBackground[slot]->FindComponent<engine::Image>());
  StartRoutine(FadeScreenPicture());
}

engine::Routine BackgroundHandler::FadeScreenPicture() {
  co_await engine::WaitSeconds(1.8f);
  // The picture is another object's: the fade reaches it through a handle.
  engine::Tweener::Value(
      Object(), 1, 0, 0.9f,
      [picture = actualScreenImg](float alpha) {
        if (picture) picture->SetColor(picture->GetColor().WithAlpha(alpha));
      },
      {.onComplete = [this] { Rise(); }});
}

void BackgroundHandler::Rise() {
  cont += 1;
  engine::Tweener::Value(Object(), numOpacity, 1, BLINK_SECONDS, [this](float alpha) { SetArrowsAlpha(alpha); },
                         {.onComplete = [this] { FallBack(); }});
}

void BackgroundHandler::FallBack() {
  auto setAlpha = [this](float alpha) { SetArrowsAlpha(alpha); };
  if (cont < BLINKS) {
    numOpacity = BLINK_LOW;
    engine::Tweener::Value(Object(), 1, BLINK_LOW, BLINK_SECONDS, setAlpha, {.onComplete = [this] { Rise(); }});
  } else if (levelValue > 2) {
    engine::Tweener::Value(Object(), 1, 0, BLINK_SECONDS, setAlpha);
  }
  // Otherwise the arrows stay fully shown: levels 1 and 2, the tutorial and the Mystery mode.
}

void BackgroundHandler::SetArrowsAlpha(float alpha) {
  const engine::Color tint = rightArrow->GetColor().WithAlpha(alpha);
  rightArrow->SetColor(tint);
  leftArrow->SetColor(tint);
  for (engine::Sprite* ring : arrowRings) ring->SetColor(ring->GetColor().WithAlpha(alpha));
}

}  // namespace brinewick
