#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/text/DateTime.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brinewick {

struct GameConfig;

// The menu's fortune wheel: twelve 30° sectors, a 7 s spin that ends on a drawn sector and pays its
// colour's coins, then a wait measured on the server clock with a countdown until the next spin.
class FortuneWheelManager : public engine::Component {
 public:
  static constexpr const char* LAST_SPIN_KEY = "lastWheelSpinned";
  static constexpr const char* READY_KEY = "wheel.ready";
  static constexpr float SPIN_SECONDS = 7;
  static constexpr float FULL_TURNS_DEGREES = 1800;
  static constexpr float HIDE_COINS_DELTA_SECONDS = 1;
  static constexpr int SECTORS = 12;

  engine::Button* TurnButton = nullptr;
  engine::SceneObject* Circle = nullptr;
  engine::TextLabel* CoinsDeltaText = nullptr;
  engine::Image* backgroundImage = nullptr;
  engine::SceneObject* popupVincita = nullptr;
  engine::TextLabel* coinsAmount = nullptr;
  engine::TextLabel* wheelTimer = nullptr;

  std::int32_t whiteValue = 300;
  std::int32_t blueValue = 750;
  std::int32_t greenValue = 1000;
  std::int32_t redValue = 1500;
  std::int32_t goldValue = 2500;
  // The wait after a spin, in milliseconds.
  float msToWait = 0;

  // The last spin as a tick count; 0: never spun.
  std::uint64_t lastWheelSpinned = 0;
  engine::DateTime dataFromServer;

  // The wait and the coin values from the configuration.
  void UseConfig(const GameConfig& config);

  // Starts a spin and the wait; neither the wait nor the server time is checked.
  void WheelClick();
  // Draws the sector and starts the spin.
  void TurnWheel();
  // The prize popup's close button.
  void ClosePopup();
  // What a rewarded video watched to the end does in the menu: the scene's wheel spins (when there is
  // one) and the wheel sound plays.
  static void SpinAfterVideo(const engine::Component& from);

  bool IsSpinning() const { return _isStarted; }
  float StartAngle() const { return _startAngle; }
  float FinalAngle() const { return _finalAngle; }

  // The countdown for `secondsLeft`: "0h 02m 05s " (hours unpadded, the seconds rounded, a space last).
  static std::string CountdownText(float secondsLeft);

 protected:
  void Started() override;
  void Update(float seconds) override;

 private:
  // Reads the server clock into dataFromServer; the seconds until the wait is over. A stored spin later
  // than the reading is still waited for; one more than a wait later (with the server time in) is
  // replaced by the reading.
  float SecondsLeft();
  bool IsWheelReady();
  // "Ready!" in the language shown now.
  void ShowReady();
  void GiveAwardByAngle();
  void RewardCoins(std::int32_t awardCoins);
  engine::Routine HideCoinsDelta();

  bool _isStarted = false;
  std::array<float, SECTORS> _sectorsAngles{};
  float _startAngle = 0;
  float _finalAngle = 0;
  float _currentLerpRotationTime = 0;
  bool _showsReady = false;   // the timer shows "Ready!" rather than a countdown
  unsigned _shownTexts = 0;   // the version of the runtime's shown texts "Ready!" was written in
};

}  // namespace brinewick
