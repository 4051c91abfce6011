/*
 * Sets up one match from the level record and the perks, then watches its counters. The counter
 * methods change a number and its display but end nothing: Update sees lives or the quota run out
 * and closes the match by clearing isGame. Created leaves isGame false, so no ending can fire
 * until the match is switched on.
 */
#include "match/LevelManager.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "match/AnimationManager.h"
#include "match/MatrixManager.h"
#include "match/UImanager.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/HandleOrNone.h"
#include "progress/GameManager.h"
#include "progress/Stats.h"
#include "services/AnalyticsEvents.h"

namespace brinewick {

void LevelManager::Created() {
  link = this;
  uiManager = HandleOrNone(GetRuntime().FindComponentInScene<UImanager>());
  GM = HandleOrNone(GameManager::instance);
  gameMode = GetRuntime().ActiveSceneName();
  isGame = false;
  ultimaChance = true;
  engine::Log::Info("Mode " + gameMode);
  level = gameMode == "Game" ? GM->GetLevel(GM->actualLevel) : GM->mysteryLevel;

  actualLife = static_cast<std::int32_t>(GM->GetPerksData(PerkType::LIFE).actualSkillValue);
  clessidraTime = static_cast<std::int32_t>(GM->GetPerksData(PerkType::CLESSIDRA).actualSkillValue);
  multiplier = GM->GetPerksData(PerkType::MULTIPLIER).actualSkillValue;
  diamondOdds = static_cast<float>(static_cast<std::int32_t>(GM->GetPerksData(PerkType::DIAMOND).actualSkillValue));
  boatLevel = GM->GetPerksData(PerkType::BOAT).actualLevel;

  pirateRemaining = level.pirateTarget;
  // A multiplier of 1.5 on a value of 5 gives 7.5, which the floor turns into 7 coins.
  const float coins = multiplier * static_cast<float>(level.valueForPirate);  // single precision, as stored
  valueForPirate = static_cast<std::int32_t>(std::floor(coins));
  clockTime = level.clockSpeed;
  levelReward = level.reward;
  pirateTaked = 0;
  maxLife = actualLife;

  if (AudioManager::instance) {
    AudioManager::instance->StopMusic();
    AudioManager::instance->pitchSlow = 0;
  }
  if (Stats::instance) Stats::instance->matchPlayed += 1;
}

void LevelManager::Destroyed() {
  // A newer instance may have taken the link already; its pointer must survive this one's end.
  if (link == this) link = nullptr;
}

void LevelManager::Update(float) {
  // Out of lives: the revive offer once per match, else game over.
  if (actualLife == 0 && isGame && !MatrixManager::isDeathAnimation) {
    // Cleared first, so the ending is handled once and the victory test below fails in this frame.
    isGame = false;
    if (Stats::instance) Stats::instance->SaveStats();
    if (ultimaChance) {
      ultimaChance = false;
      uiManager->SetAdsPanel();
    } else {
      uiManager->SetGameoverPanel();
    }
  }
  // Quota reached: victory, in numbered levels only. Several rescues between two checks (taps and a tick
  // in one frame) can take the count below 0; that is a win too.
  if (gameMode == "Game" && pirateRemaining <= 0 && isGame) {
    // Unlike the loss test, this one does not wait for the death animation, so a quota met during
    // it still wins.
    isGame = false;
    if (Stats::instance) Stats::instance->SaveStats();
    // A pirate lost in the winning tick: its shark, whose steps wait for a running match, ends here.
    if (auto* animations = GetRuntime().FindComponentInScene<AnimationManager>()) animations->EndSharkDeathAnimation();
    // A replay pays a fifth in whole coins: 99 gives 19. The flag has to be read before
    // SetLevelCompleted below.
    const std::int32_t reward = GM->GetLevel(level.num).isCompleted ? levelReward / 5 : levelReward;
    GM->AddActualMoney(reward);
    uiManager->SetVictoryPanel(reward);
    GM->SetLevelCompleted(level.num);
    AnalyticsEvents::LogLevelCompleted(level.num);
  }
}

void LevelManager::RemoveLife() {
  if (actualLife <= 0) return;
  // The sprite number is the count before the loss, and AddLife passes the count after the gain:
  // going from 3 to 2 and back names sprite 3 both times.
  uiManager->RemoveLifeSprite(actualLife);
  actualLife -= 1;
}

void LevelManager::AddLife() {
  if (actualLife >= maxLife) return;
  actualLife += 1;
  uiManager->AddLifeSprite(actualLife);
}

void LevelManager::ReviveLife() {
  for (int i = 0; i < maxLife; ++i) AddLife();
  isGame = true;
  // The match counts as running again, but this flag holds the ticks.
  MatrixManager::isDeathAnimation = true;
  uiManager->StartAfterReviveCountdown();
}

void LevelManager::DecreasePirateRemaining() {
  pirateRemaining -= 1;
  uiManager->RefreshPirateRemainingText(pirateRemaining);
}

void LevelManager::AddPiratesRescued() {
  pirateTaked += 1;
  uiManager->RefreshPirateRemainingText(pirateTaked);
}

}  // namespace brinewick
