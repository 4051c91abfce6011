/*
 * Runs a prize wheel that can be turned again once a wait has passed since the last spin, measured
 * on the server clock and kept in the settings as date-time ticks. Update has two jobs: while the
 * button is off it shows the countdown or the ready text and decides when to turn the button on,
 * and while a spin runs it eases the wheel to its stop. WheelClick records the time and picks the
 * stop through TurnWheel; the award is read from the final angle, shown in a popup and passed to
 * MenuManager.
 */
#include "menu/FortuneWheelManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "audio/AudioManager.h"
#include "config/GameConfig.h"
#include "menu/MenuManager.h"
#include "menu/SceneSearch.h"
#include "menu/WorldTimeAPI.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/kit/Captions.h"
#include "services/AdsManager.h"

namespace brinewick {
namespace {

constexpr std::uint64_t TICKS_PER_MILLISECOND = 10000;

// The stored spin time; absent, not an unsigned 64-bit decimal or past the largest date-time reads as
// 0, never spun.
std::uint64_t ParseTicks(const std::string& text) {
  std::uint64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // from_chars stops at the first non-digit without an error, so the end check is what makes "12x"
  // read as 0 and not as 12.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  if (ticks > static_cast<std::uint64_t>(engine::DateTime::MaxValue().Ticks())) return 0;
  return ticks;
}

// With no server clock object at all, readings are what no network gives: the largest date-time.
engine::DateTime ServerNow() {
  return WorldTimeAPI::Instance ? WorldTimeAPI::Instance->GetCurrentDateTime() : engine::DateTime::MaxValue();
}

}  // namespace

void FortuneWheelManager::UseConfig(const GameConfig& config) {
  msToWait = config.wheel.msToWait;
  whiteValue = config.wheel.whiteValue;
  blueValue = config.wheel.blueValue;
  greenValue = config.wheel.greenValue;
  redValue = config.wheel.redValue;
  goldValue = config.wheel.goldValue;
}

void FortuneWheelManager::Started() {
  lastWheelSpinned = ParseTicks(GetRuntime().GetSettings().GetString(LAST_SPIN_KEY));
  // The button is only ever turned off here. Turning it on is left to Update, which also asks for
  // a loaded clock and a ready video.
  if (!IsWheelReady()) TurnButton->SetInteractable(false);
}

// Goes below zero once the wait is over. With msToWait at 60000 and a spin 45 seconds ago,
// 450000000 ticks become 45000 ms and 15 is returned. A stored 0 lies so far back that the wheel
// counts as ready. It also refreshes dataFromServer and may rewrite the stored spin.
float FortuneWheelManager::SecondsLeft() {
  dataFromServer = ServerNow();
  const std::int64_t now = dataFromServer.Ticks();
  const std::int64_t last = static_cast<std::int64_t>(
      std::min(lastWheelSpinned, static_cast<std::uint64_t>(engine::DateTime::MaxValue().Ticks())));
  const bool timeLoaded = WorldTimeAPI::Instance && WorldTimeAPI::Instance->IsTimeLodaed;
  // A spin stored more than a whole wait after a real reading was never made by this clock: the wait
  // starts now, so a clock set back and forth gives no spins.
  if (timeLoaded && static_cast<double>(last - now) > static_cast<double>(msToWait) * TICKS_PER_MILLISECOND) {
    engine::Log::Error("The stored wheel spin is more than a wait after the server time; the wait starts now");
    lastWheelSpinned = static_cast<std::uint64_t>(now);
    GetRuntime().GetSettings().SetString(LAST_SPIN_KEY, std::to_string(lastWheelSpinned));
    return msToWait / 1000.0f;
  }
  // Signed: a reading earlier than the stored spin is still inside the wait.
  const std::int64_t elapsed = (now - last) / static_cast<std::int64_t>(TICKS_PER_MILLISECOND);
  return (msToWait - static_cast<float>(elapsed)) / 1000.0f;
}

bool FortuneWheelManager::IsWheelReady() {
  // Exactly 0 still counts as waiting. A true result has also written the ready text to the label.
  if (SecondsLeft() < 0) {
    ShowReady();
    return true;
  }
  return false;
}

void FortuneWheelManager::ShowReady() {
  wheelTimer->SetText(engine::Captions::Text(READY_KEY));
  _showsReady = true;
  _shownTexts = GetRuntime().Texts().Version();
}

// Takes off whole hours, then whole minutes: 3725 seconds leave 125 after 1 hour and 5 after 2
// minutes, giving "1h 02m 05s " with its closing space.
std::string FortuneWheelManager::CountdownText(float secondsLeft) {
  const int hours = static_cast<int>(secondsLeft) / 3600;
  const float rest = secondsLeft - static_cast<float>(hours * 3600);
  const int minutes = static_cast<int>(rest) / 60;
  const float seconds = std::fmod(rest, 60.0f);
  const engine::Culture& culture = engine::Culture::Current();
  return std::to_string(hours) + "h " + engine::NumberFormat::Custom(minutes, "00", culture) + "m " +
         engine::NumberFormat::Custom(seconds, "00", culture) + "s ";
}

void FortuneWheelManager::Update(float seconds) {
  // "Ready!" follows a change of language; a countdown is written anew every frame.
  if (_showsReady && GetRuntime().Texts().Version() != _shownTexts) ShowReady();
  if (!TurnButton->Interactable()) {
    if (IsWheelReady()) {
      const bool adReady = AdsManager::instance && AdsManager::instance->isReady;
      const bool timeLoaded = WorldTimeAPI::Instance && WorldTimeAPI::Instance->IsTimeLodaed;
      // Until both hold, the label says ready while the button stays off, and the test is repeated
      // on the next frame.
      if (adReady && timeLoaded) TurnButton->SetInteractable(true);
      return;
    }
    wheelTimer->SetText(CountdownText(SecondsLeft()));
    _showsReady = false;
  }
  if (!_isStarted) return;
  _currentLerpRotationTime += seconds;
  if (_currentLerpRotationTime > SPIN_SECONDS) {
    // Clamping makes t exactly 1 on the last frame, so the rotation below comes out as _finalAngle
    // even though _startAngle has just changed.
    _currentLerpRotationTime = SPIN_SECONDS;
    _isStarted = false;
    // fmod keeps the sign of the negative angle, which is why the award cases run from 0 down to
    // -330. The remainder is also where the next spin starts.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GiveAwardByAngle();
  }
  const float t = _currentLerpRotationTime / SPIN_SECONDS;
  // A curve from 0 to 1 whose speed is zero at both ends, so the wheel starts and stops smoothly;
  // t = 0.5 gives 0.5.
  const float eased = t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
  Circle->GetTransform().SetRotation(_startAngle + (_finalAngle - _startAngle) * eased);
}

void FortuneWheelManager::WheelClick() {
  backgroundImage->SetEnabled(true);
  dataFromServer = ServerNow();
  // Stored before the wheel turns, so the wait counts from the click and not from the stop.
  lastWheelSpinned = static_cast<std::uint64_t>(dataFromServer.Ticks());
  GetRuntime().GetSettings().SetString(LAST_SPIN_KEY, std::to_string(lastWheelSpinned));
  TurnButton->SetInteractable(false);
  TurnWheel();
}

void FortuneWheelManager::TurnWheel() {
  _currentLerpRotationTime = 0;
  for (int k = 0; k < SECTORS; ++k) _sectorsAngles[k] = 30.0f * static_cast<float>(k + 1);
  const int k = GetRuntime().GetRandom().Range(0, SECTORS);
  _isStarted = true;
  // Negative, so the wheel turns towards falling angles. If the full turns are a multiple of 360,
  // k = 4 adds 150 and stops at -150, a blue sector.
  _finalAngle = -(FULL_TURNS_DEGREES + _sectorsAngles[k]);
  StartRoutine(HideCoinsDelta());
}

// The stop angle's sector, as the wheel's art lays the colours out under the pointer.
void FortuneWheelManager::GiveAwardByAngle() {
  // The cast matches whole degrees only, so sector angles must stay multiples of 30; another angle
  // pays nothing. Gold has one stop, red two, and blue, green and white three each.
  switch (static_cast<int>(_startAngle)) {
    case -30: case -150: case -270: RewardCoins(blueValue); break;
    case -60: case -180: case -300: RewardCoins(greenValue); break;
    case -90: case -210: case -330: RewardCoins(whiteValue); break;
    case -120: case -240: RewardCoins(redValue); break;
    case 0: RewardCoins(goldValue); break;
    default: break;
  }
}

void FortuneWheelManager::RewardCoins(std::int32_t awardCoins) {
  popupVincita->SetActive(true);
  if (AudioManager::instance) AudioManager::instance->PlayPopupWheel();
  coinsAmount->SetText(std::to_string(awardCoins));
  if (MenuManager* menu = FindInScene<MenuManager>(*this)) menu->AddWheelMoney(awardCoins);
}

void FortuneWheelManager::ClosePopup() {
  popupVincita->SetActive(false);
  // Undoes what WheelClick enabled, so the background stays on from the click until the popup is
  // closed.
  backgroundImage->SetEnabled(false);
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
}

void FortuneWheelManager::SpinAfterVideo(const engine::Component& from) {
  if (FortuneWheelManager* wheel = FindInScene<FortuneWheelManager>(from)) wheel->WheelClick();
  if (AudioManager::instance) AudioManager::instance->PlayWheel();
}

engine::Routine FortuneWheelManager::HideCoinsDelta() {
  co_await engine::WaitSeconds(HIDE_COINS_DELTA_SECONDS);
  CoinsDeltaText->Object().SetActive(false);
}

}  // namespace brinewick
