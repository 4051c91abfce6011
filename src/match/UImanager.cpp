/*
 * Draws the match's state and moves it to its end panels. Lives, pirates and coins are pushed in
 * by callers, while the panels read LevelManager, GameManager and, where the object has one,
 * RecordManager. The revive offer runs on a repeating timer gated by isCountdownAds: running out
 * or declining leads through CloseAdsPanel to the game-over panel, and StartAfterReviveCountdown
 * leads to the resume button instead. Both end panels set hideReviveButton, after which Update
 * keeps that button hidden.
 */
#include "match/UImanager.h"

#include "audio/AudioManager.h"
#include "match/AnimationManager.h"
#include "match/LevelManager.h"
#include "match/PointScoreController.h"
#include "match/RecordManager.h"
#include "platform/scene/HandleOrNone.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "progress/GameManager.h"
#include "progress/Stats.h"

namespace brinewick {
namespace {

constexpr float REVIVE_SECONDS = 5;
constexpr float COUNTDOWN_STEP = 0.1f;

std::string PlainInteger(int value) { return engine::NumberFormat::Integer(value, engine::Culture::Current()); }

// A count of coins as the balance shows them, grouped by the device's culture.
std::string Coins(std::int32_t value) { return engine::NumberFormat::Grouped(value, engine::Culture::Current()); }

}  // namespace

void UImanager::Created() {
  link = this;
  // The handle is used on the next line, so LevelManager::link must be set before this runs.
  lvMG = HandleOrNone(LevelManager::link);
  RefreshPirateRemainingText(lvMG->pirateRemaining);
  RefreshMoney();
  for (int i = 0; i < lvMG->actualLife; ++i) lifes.at(static_cast<std::size_t>(i))->SetActive(true);
  for (std::size_t i = 0; i < lifeSlots.size(); ++i) lifeSlots[i]->SetActive(static_cast<int>(i) < lvMG->maxLife);
  hideReviveButton = false;
  moneyAtStart = GameManager::instance->actualMoney;
}

void UImanager::Destroyed() {
  // If a newer HUD has already taken the link, destroying the old one must not clear it.
  if (link == this) link = nullptr;
}

void UImanager::Update(float) {
  // Once an end panel is up, a late revive must not bring the resume button back.
  if (hideReviveButton) returnLifeButton->SetActive(false);
}

void UImanager::RefreshPirateRemainingText(int pirateRemaining) { pirateRemainingText->SetText(PlainInteger(pirateRemaining)); }

void UImanager::RefreshMoney() {
  money->SetText(Coins(GameManager::instance->actualMoney));
}

// Takes the count before the loss, where AddLifeSprite takes the count after the gain: 3 means the
// sprite at index 2 in both. A count of 0 wraps to a huge index, and at() throws.
void UImanager::RemoveLifeSprite(int actualLife) { lifes.at(static_cast<std::size_t>(actualLife - 1))->SetActive(false); }

void UImanager::AddLifeSprite(int actualLife) { lifes.at(static_cast<std::size_t>(actualLife - 1))->SetActive(true); }

void UImanager::ActivePowerupImage(std::string_view powerupName) {
  powerupImage->Object().SetActive(true);
  powerupImage->SetPicture(powerupName == "Clessidra" ? clessidraSprite : std::string());
}

void UImanager::DisablePowerupImage() {
  powerupImage->SetPicture({});
  powerupImage->Object().SetActive(false);
}

void UImanager::CreateScore(engine::Vector3 pos, int value) {
  engine::SceneObject& popup = GetRuntime().CopyTemplate(scoreTemplate, scoreFolder);
  // Depth is dropped to 0, and place, rotation and value are all set before the popup is
  // activated.
  popup.GetTransform().SetPosition({pos.x, pos.y, 0});
  popup.GetTransform().SetRotation(Object().GetTransform().LocalRotation());
  popup.FindComponent<PointScoreController>()->scoreValue = value;
  popup.SetActive(true);
}

void UImanager::SetVictoryPanel(int rewardValue) {
  hideReviveButton = true;
  victoryPanel->SetActive(true);
  reward->SetText("+ " + PlainInteger(rewardValue));
  // There is no separate rescued count here: a target of 20 with 0 remaining shows 20.
  if (victoryRescued) victoryRescued->SetText(PlainInteger(lvMG->level.pirateTarget - lvMG->pirateRemaining));
  if (victoryEarned) victoryEarned->SetText(Coins(EarnedInMatch(rewardValue)));
  if (victoryShare) victoryShare->SetActive(true);  // finishing a level is always worth showing
  RepeatEvery(0.1f, 0.1f, [this] { RefreshMoney(); });
  if (AudioManager::instance) AudioManager::instance->PlayVictorySFX();
  // Without this, a revive offer still counting would run out and open the game-over panel over
  // the victory.
  isCountdownAds = false;
  if (Stats::instance) Stats::instance->victoryNum += 1;
}

void UImanager::SetGameoverPanel() {
  hideReviveButton = true;
  gameoverPanel->SetActive(true);
  lvMG->isGame = false;
  if (AudioManager::instance) AudioManager::instance->PlayGameoverSFX();
  isCountdownAds = false;
  GameManager::instance->SaveGame();
  if (Stats::instance) Stats::instance->gameoverNum += 1;
  // Comes before FillGameoverPanel, which reads record and isNewRecord from the same component.
  if (auto* recordManager = FindComponent<RecordManager>()) recordManager->RefreshLeaderboard();
  FillGameoverPanel();
  RepeatEvery(0.1f, 0.4f, [this] { RefreshMoney(); });
}

void UImanager::FillGameoverPanel() {
  const RecordManager* recordManager = FindComponent<RecordManager>();
  const bool newBest = recordManager && recordManager->isNewRecord;
  if (gameoverRescued) {
    // With a RecordManager the plain number taken is shown. Otherwise it is progress towards the
    // target: 20 with 8 remaining reads "12 / 20".
    gameoverRescued->SetText(recordManager ? PlainInteger(lvMG->pirateTaked)
                                           : PlainInteger(lvMG->level.pirateTarget - lvMG->pirateRemaining) + " / " +
                                                 PlainInteger(lvMG->level.pirateTarget));
  }
  if (gameoverEarned) gameoverEarned->SetText(Coins(EarnedInMatch(0)));
  if (gameoverBest && recordManager) gameoverBest->SetText(PlainInteger(recordManager->record));
  if (newBestBadge) newBestBadge->SetActive(newBest);
  if (gameoverShare) gameoverShare->SetActive(newBest);
}

std::int32_t UImanager::EarnedInMatch(std::int32_t rewardValue) const {
  // The reward is expected to be in the balance already: a start of 500, a balance of 750 and a
  // reward of 200 give 50 earned. Game over passes 0.
  return GameManager::instance->actualMoney - moneyAtStart - rewardValue;
}

void UImanager::SetAdsPanel() {
  adsPanel->SetActive(true);
  timerAds = REVIVE_SECONDS;
  engine::SceneObject* timerObject = adsPanel->FindChild("Timer_Txt");
  timerText = HandleOrNone(timerObject ? timerObject->FindComponent<engine::TextLabel>() : nullptr);
  isCountdownAds = true;
  // The first step comes after 0.1 seconds, so the 5 seconds take about 50 steps.
  RepeatEvery(COUNTDOWN_STEP, COUNTDOWN_STEP, [this] { CountdownStep(); });
}

void UImanager::CountdownStep() {
  // Accepting a revive clears the flag but leaves the timer repeating; its later steps end here
  // and do not close anything.
  if (!isCountdownAds) return;
  if (timerAds > COUNTDOWN_STEP) {
    timerAds -= COUNTDOWN_STEP;
    timerText->SetText(engine::NumberFormat::Custom(timerAds, "0.0", engine::Culture::Current()));
  } else {
    CloseAdsPanel();
  }
}

void UImanager::DeclineRevive() {
  // Only an offer still counting down can be declined; after a reward the resume button decides.
  if (isCountdownAds) CloseAdsPanel();
}

void UImanager::CloseAdsPanel() {
  adsPanel->SetActive(false);
  SetGameoverPanel();
  CancelTimers();
}

void UImanager::StartAfterReviveCountdown() {
  isCountdownAds = false;
  returnLifeButton->SetActive(true);
}

void UImanager::StartAnimCountDown() {
  returnLifeButton->SetActive(false);
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
  GetRuntime().FindComponentInScene<AnimationManager>()->AnimCountDown();
}

void UImanager::NextLevel() {
  GameManager& store = *GameManager::instance;
  // With 10 levels, 9 moves on to 10, while 10 returns without reloading. The same scene is loaded
  // for the next level, so the raised actualLevel is what changes, and it must be set before the
  // load.
  if (static_cast<std::size_t>(store.actualLevel) >= store.levels.size()) return;
  store.actualLevel += 1;
  GetRuntime().LoadScene(GetRuntime().ActiveSceneBuildIndex());
}

void UImanager::RestartLevel() { GetRuntime().LoadScene(GetRuntime().ActiveSceneBuildIndex()); }

void UImanager::BackMenu() {
  GameManager::instance->SaveGame();
  if (Stats::instance) Stats::instance->SaveStats();
  GetRuntime().LoadScene("Menu");
}

}  // namespace brinewick
