/*
 * Plays the intro before a match and then starts it. Created stores the resting heights and lowers
 * the control panel, Started launches the growth and sets the texts, and Update fades the group
 * once startAlpha is set. After the fade the match is switched on and the intro's object
 * destroyed, except in the tutorial. The panel, canvas and label pointers must be set before these
 * steps run.
 */
#include "match/AnimLevelNum.h"

#include <string>

#include "match/LevelManager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/kit/Captions.h"

namespace brinewick {
namespace {

constexpr float JOYPAD_DROP = 300;       // the control panel waits this far below its place
constexpr float HUD_DROP = 1;            // the HUD canvas settles this far down
constexpr float WIDE_SCREEN_RATIO = 1.4f;  // above this width / height the HUD stays put
constexpr float FADE_PER_SECOND = 2.2f;

bool IsTutorial(const std::string& sceneName) { return sceneName == "Tutorial"; }

}  // namespace

void AnimLevelNum::Created() {
  group_ = FindComponent<engine::FadeGroup>();
  engine::Transform& panel = joypad->GetTransform();
  engine::Vector3 position = panel.Position();
  // The resting height is saved before the drop, as the later tweens bring the panel back to it.
  Y0_joypad = position.y;
  position.y -= JOYPAD_DROP;
  panel.SetPosition(position);

  Y0_UI_Canvas = UI_Canvas->GetTransform().Position().y;
  const engine::Runtime& runtime = GetRuntime();
  // The casts keep the fraction: 1024 by 768 gives 1.33 and moves the HUD, 1920 by 1080 gives 1.78
  // and does not. Whole-number division would give 1 for both.
  const float aspect = static_cast<float>(runtime.ScreenWidth()) / static_cast<float>(runtime.ScreenHeight());
  if (aspect <= WIDE_SCREEN_RATIO) {
    engine::Tweener::MoveY(*UI_Canvas, Y0_UI_Canvas - HUD_DROP, 1.1f,
                           {.delay = 0.1f, .ease = engine::Ease::IN_OUT_CUBIC});
  }
}

void AnimLevelNum::Started() {
  startAlpha = false;
  const engine::Vector3 startScale = Object().GetTransform().LocalScale();
  engine::Tweener::Scale(Object(), startScale * 2, 1.8f,
                         {.ease = engine::Ease::OUT_BACK, .onComplete = [this] {
                            startAlpha = true;
                            engine::Tweener::MoveY(*joypad, Y0_joypad, 2.0f, {.ease = engine::Ease::OUT_CUBIC});
                          }});
  // Both targets are multiples of the starting scale, so a scale of 1 goes to 2 and then towards
  // 6. The delay starts this growth 0.1 s after the first one ends.
  engine::Tweener::Scale(Object(), startScale * 6, 0.6f, {.delay = 1.9f});

  sceneName = GetRuntime().ActiveSceneName();
  if (showsLevelNumber_ && IsTutorial(sceneName)) {
    levelText->SetText(engine::Captions::Text("hud.tutorial"));
    levelTextJoypad->SetText(engine::Captions::Text("hud.tutorial"));
    // Leaves before the routine is started, so in the tutorial only the first tween's completion
    // raises the panel and begins the fade.
    return;
  }
  if (showsLevelNumber_ && LevelManager::link->gameMode == "Game") {
    const std::string number = std::to_string(LevelManager::link->GetLevel().num);
    levelText->SetText(number);
    levelTextJoypad->SetText(number);
  }
  StartRoutine(RaisePanelLater());
}

engine::Routine AnimLevelNum::RaisePanelLater() {
  co_await engine::WaitSeconds(2.0f);
  startAlpha = true;
  engine::Tweener::MoveY(*joypad, Y0_joypad, 3.0f, {.ease = engine::Ease::OUT_CUBIC});
}

void AnimLevelNum::Update(float seconds) {
  if (!startAlpha) return;
  if (group_->Alpha() > 0) {
    // From full alpha the fade takes about 0.45 s (1 / 2.2). The frame that reaches zero still
    // returns, so the match starts on the next update.
    group_->SetAlpha(group_->Alpha() - FADE_PER_SECOND * seconds);
    return;
  }
  // The tutorial keeps its faded intro and starts itself.
  if (showsLevelNumber_ && IsTutorial(sceneName)) return;
  LevelManager::link->isGame = true;
  GetRuntime().Destroy(Object());
}

}  // namespace brinewick
