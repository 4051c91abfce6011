#include "match/AnimationManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "match/SharkEnableColor.h"
#include "match/UImanager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/HandleOrNone.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Tweener.h"
#include "progress/GameManager.h"
#include "progress/Stats.h"
#include "services/MyGameServices.h"

namespace brinewick {
namespace {

constexpr int IDLE_FRAMES = 5;  // shark frames 0..4; frame 5 belongs to the death animation
constexpr int DEATH_STEPS = 5;
constexpr float TUTORIAL_SHARK_SPEED = 0.58f;
constexpr float COUNTDOWN_START_SCALE = 0.3f;

void Show(engine::SceneObject* object, bool shown) { object->SetActive(shown); }

// The world point of a jump frame, where the coin popup of that rescue appears.
engine::Vector3 PopupPoint(const engine::SceneObject* frame) {
  const engine::Vector3 world = frame->GetTransform().Position();
  return {world.x, world.y, 0};
}

// Counts a rescue everywhere except the boat itself: coins, statistics, achievement, popup, HUD coins.
void PayRescue(const LevelManager& rules, const engine::SceneObject* popupFrame) {
  GameManager::instance->AddActualMoney(rules.valueForPirate);
  if (Stats::instance) Stats::instance->pirateSaved += 1;
  if (MyGameServices::instance) MyGameServices::instance->IncrementPirateCount();
  UImanager::link->CreateScore(PopupPoint(popupFrame), rules.valueForPirate);
  UImanager::link->RefreshMoney();
}

}  // namespace

void AnimationManager::Created() {
  engine::Runtime& runtime = GetRuntime();
  player = HandleOrNone(runtime.FindComponentInScene<Player>());
  if (runtime.ActiveSceneName() == "Tutorial") {
    sharkSpeed = TUTORIAL_SHARK_SPEED;
  } else {
    lvMG = HandleOrNone(LevelManager::link);
    sharkSpeed = 0.6f - costanteShark * static_cast<float>(lvMG->GetLevel().num);
  }
  count = 0;
}

void AnimationManager::BucketAnimation() {
  const bool even = count % 2 == 0;
  Show(bucketMan[even ? 1 : 0], false);
  Show(bucketMan[even ? 0 : 1], true);
}

void AnimationManager::SharkAnimation() {
  if (MatrixManager::isDeathAnimation) return;
  shark[count % IDLE_FRAMES]->DisableSprite();
  shark[(count + 1) % IDLE_FRAMES]->EnableSprite();
}

void AnimationManager::PullerAnimation(std::string_view direction) {
  const bool left = direction == "Left";
  Show(pullerLeft[0], left);
  Show(pullerRight[0], left);
  Show(pullerLeft[1], !left);
  Show(pullerRight[1], !left);
}

void AnimationManager::SharkDeathAnimation(int pos) {
  MatrixManager::isDeathAnimation = true;
  if (Stats::instance) Stats::instance->pirateDead += 1;
  Show(manInSea.at(static_cast<std::size_t>(pos)), true);
  contatore = 0;
  isSharkDeath = true;
  for (SharkEnableColor* frame : shark) frame->DisableSprite();
  shark[0]->EnableSprite();
  for (SharkEnableColor* frame : shark) frame->SetColore();
  RepeatEvery(sharkSpeed, sharkSpeed, [this] { FrameShark(); });
  FlashLoss();
}

void AnimationManager::FlashLoss() {
  if (!lossFlash) return;
  engine::Image* tint = lossFlash;
  engine::SceneObject& layer = tint->Object();
  engine::Tweener::Cancel(layer);
  layer.SetActive(true);
  // Shown only while it flashes: up and back down to nothing within the flash's time, then put away.
  engine::Tweener::Value(
      layer, 0, 1, LOSS_FLASH_SECONDS,
      [tint](float u) { tint->SetColor(tint->GetColor().WithAlpha(LOSS_FLASH_ALPHA * 4 * u * (1 - u))); },
      {.onComplete = [&layer] { layer.SetActive(false); }});
}

void AnimationManager::FrameShark() {
  if (lvMG && !lvMG->isGame) return;  // a scene without match rules has no match to wait for
  if (contatore < DEATH_STEPS) {
    const int c = contatore;
    if (AudioManager::instance) AudioManager::instance->PlaySharkSFX();
    shark[static_cast<std::size_t>(c)]->DisableSprite();
    shark[static_cast<std::size_t>(c + 1)]->EnableSprite();
    if (c <= 3 && manInSea[static_cast<std::size_t>(c)]->ActiveFlag()) {
      // The shark has reached the pirate's column: he drifts one place further on each step.
      Show(manInSea[static_cast<std::size_t>(c)], false);
      Show(manInSea[static_cast<std::size_t>(c + 1)], true);
    } else if (c == 4 && manInSea[4]->ActiveFlag()) {
      shark[5]->DisableSprite();
    }
    contatore += 1;
    return;
  }
  // Every lost life ends on the game-over sound, not only the last one.
  if (AudioManager::instance) AudioManager::instance->PlayGameoverSFX();
  FinishSharkDeath();
}

void AnimationManager::EndSharkDeathAnimation() {
  if (isSharkDeath) FinishSharkDeath();
}

void AnimationManager::FinishSharkDeath() {
  // Cut short, any frame and any sea place may be the shown one.
  for (SharkEnableColor* frame : shark) frame->DisableSprite();
  shark[(count + 1) % IDLE_FRAMES]->EnableSprite();
  for (engine::SceneObject* place : manInSea) Show(place, false);
  CancelTimers();
  isSharkDeath = false;
  MatrixManager::isDeathAnimation = false;
  for (SharkEnableColor* frame : shark) frame->SetSeppia();
}

void AnimationManager::JumpManLeft(int playerPos, int xMin) {
  const Player::ManBoats& places = player->GetManBoats();
  if (playerPos != xMin || !places[0][0]->ActiveFlag()) return;
  if (!scriptedJumps) PayRescue(*lvMG, jumpManLeft[0]);
  // The upgraded boat gives up its most recent passenger; the basic one the jumping place, which the
  // boat refills by compacting at a later tick.
  const int place = !scriptedJumps && lvMG->boatLevel >= 2 ? player->GetManNumberOnBoard("One") - 1 : 0;
  Show(places[0].at(static_cast<std::size_t>(place)), false);
  Show(jumpManLeft[2], true);
  if (!scriptedJumps) CountRescue();
  StartRoutine(JumpRoutine("One", jumpManLeft[2], jumpManLeft[1], jumpManLeft[0]));
}

void AnimationManager::JumpManRight(int playerPos, int xMax) {
  const Player::ManBoats& places = player->GetManBoats();
  if (playerPos != xMax || !places[5][3]->ActiveFlag()) return;
  if (!scriptedJumps) PayRescue(*lvMG, jumpManRight[2]);
  const int place = !scriptedJumps && lvMG->boatLevel >= 2 ? 4 - player->GetManNumberOnBoard("Two") : 3;
  Show(places[5].at(static_cast<std::size_t>(place)), false);
  Show(jumpManRight[0], true);
  if (!scriptedJumps) CountRescue();
  StartRoutine(JumpRoutine("Two", jumpManRight[0], jumpManRight[1], jumpManRight[2]));
}

void AnimationManager::CountRescue() {
  if (lvMG->gameMode == "Game") {
    lvMG->DecreasePirateRemaining();
  } else {
    lvMG->AddPiratesRescued();
  }
}

engine::Routine AnimationManager::JumpRoutine(std::string_view boat, engine::SceneObject* first,
                                              engine::SceneObject* second, engine::SceneObject* last) {
  player->ChangeManNumberOnBoard(boat, -1);
  if (!scriptedJumps && AudioManager::instance) AudioManager::instance->PlayShore();
  co_await engine::WaitSeconds(0.2f);
  Show(first, false);
  Show(second, true);
  co_await engine::WaitSeconds(0.4f);
  Show(second, false);
  Show(last, true);
  co_await engine::WaitSeconds(0.4f);
  Show(last, false);
  if (scriptedJumps) scriptedJumps(boat);
}

void AnimationManager::VerifyJumpRescue() {
  const int playerPos = player->playerOnePos;
  JumpManLeft(playerPos, 0);
  JumpManRight(playerPos, 2);
}

void AnimationManager::AnimCountDown() {
  Show(countDown, true);
  if (numCountDown <= 0) {
    MatrixManager::isDeathAnimation = false;
    Show(countDown, false);
    return;
  }
  // The fade of the number before ends in this same frame; stop it so it cannot blank the new one.
  engine::Tweener::Cancel(*countDown);
  countDown->GetTransform().SetLocalScale({COUNTDOWN_START_SCALE, COUNTDOWN_START_SCALE, COUNTDOWN_START_SCALE});
  engine::TextLabel* text = countDown->FindComponent<engine::TextLabel>();
  text->SetColor(text->GetColor().WithAlpha(1));
  text->SetText(std::to_string(numCountDown));
  // The tween belongs to the countdown's object, which may outlive this component.
  engine::Tweener::Scale(*countDown, {1, 1, 1}, 1.0f, {.onComplete = [self = engine::HandleOf(*this)] {
                           if (self) self->AnimCountDown();
                         }});
  engine::Tweener::Value(
      *countDown, 1, 0, 0.8f, [text](float alpha) { text->SetColor(text->GetColor().WithAlpha(alpha)); },
      {.delay = 0.2f});
  numCountDown -= 1;
}

}  // namespace brinewick
