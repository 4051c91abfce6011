#include "menu/MenuManager.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "menu/RateBox.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "progress/GameManager.h"
#include "services/MyGameServices.h"

namespace brinewick {
namespace {

constexpr const char* RATE_COUNT_KEY = "rateCount";
constexpr const char* RATE_ON_KEY = "rateOn";

void PlayButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
}

}  // namespace

engine::Settings& MenuManager::Stored() const { return GetRuntime().GetSettings(); }

void MenuManager::Started() {
  GM = GameManager::instance;
  // The device's digit grouping with "." for decimals, for the rest of the run.
  engine::Culture::SetCurrent(engine::Culture::Current().WithDotDecimalSeparator());
  // The first menu of a run keeps the music the sound player started with.
  if (AudioManager::instance) {
    if (!AudioManager::instance->isFirstTime) AudioManager::instance->PlayMenuMusic();
    AudioManager::instance->isFirstTime = false;
  }
  countToRate = Stored().GetInt(RATE_COUNT_KEY);
  // The stored flag is inverted: DisableRate writes 1 to switch the prompt off, and a value below
  // 1 leaves it on.
  rateOn = Stored().GetInt(RATE_ON_KEY) < 1;
  AddRateCont();
  if (Stored().GetInt(FIRST_TIME_KEY) == 0) {
    tutorial->SetActive(true);
    Stored().SetInt(FIRST_TIME_KEY, 1);
  }
}

void MenuManager::Update(float) {
  if (countUpsRunning > 0) return;
  money->SetText(engine::NumberFormat::Grouped(GM->actualMoney, engine::Culture::Current()));
}

void MenuManager::ShowLeaderboard() {
  PlayButtonSound();
  if (MyGameServices::instance) MyGameServices::instance->ShowLeaderboard();
}

void MenuManager::ShowAchievements() {
  PlayButtonSound();
  if (MyGameServices::instance) MyGameServices::instance->ShowAchievement();
}

void MenuManager::StartGameTutorial() { GetRuntime().LoadScene("Tutorial"); }

void MenuManager::AddMoney() { GM->AddActualMoney(FREE_COINS); }

void MenuManager::EnablePerkMenu() { perkCanvas->SetEnabled(true); }

void MenuManager::DisablePerkMenu() {
  perkCanvas->SetEnabled(false);
  perkCanvas->HoldTaps(engine::Canvas::CLOSING_SECONDS);  // the shop is a panel that closes
}

void MenuManager::AddRateCont() {
  countToRate += 1;
  // Visits 12, 24 and so on open the prompt. The count is saved even when the prompt is off.
  if (rateOn && countToRate % RATE_EVERY == 0) rateBox->Object().SetActive(true);
  Stored().SetInt(RATE_COUNT_KEY, countToRate);
}

void MenuManager::DisableRate() {
  rateOn = false;
  Stored().SetInt(RATE_ON_KEY, 1);
}

void MenuManager::AddWheelMoney(int amount) {
  const int previous = GM->actualMoney;
  GM->AddMoneyPurchased(amount);
  StartRoutine(UpdateCoinsAmount(previous, GM->actualMoney));  // the balance stops at the largest one
}

// Written after each frame is drawn and shown in the next; the per-frame refresh takes over once it ends.
engine::Routine MenuManager::UpdateCoinsAmount(int previous, int current) {
  // Counted down by its destructor, also when the routine is ended early (the object deactivated).
  struct Running {
    int& count;
    explicit Running(int& counter) : count(counter) { ++count; }
    ~Running() { --count; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  } running(countUpsRunning);
  float elapsed = 0;
  do {
    const float fraction = std::clamp(elapsed / COUNT_UP_SECONDS, 0.0f, 1.0f);
    // In double, which holds every balance exactly: a float rounds the largest one past the int range.
    const double shown = previous + (static_cast<double>(current) - previous) * fraction;
    money->SetText(engine::NumberFormat::Integer(static_cast<int>(std::floor(shown)), engine::Culture::Current()));
    elapsed += GetRuntime().Time().seconds;
    co_await engine::EndOfFrame();
  } while (elapsed < COUNT_UP_SECONDS);
}

}  // namespace brinewick
