#pragma once

#include <cstdint>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
class SceneObject;
class Settings;
class TextLabel;
}  // namespace engine

namespace brinewick {

class GameManager;
class RateBox;

// The controller of the "Menu" scene: the coin balance, the run's number format, the menu music, the
// tutorial slides on the very first visit, the rate prompt every twelfth visit, the game-services
// views, the perk shop and the wheel's coins.
class MenuManager : public engine::Component {
 public:
  static constexpr int RATE_EVERY = 12;
  // Stored as 1 once the tutorial slides have been shown.
  static constexpr const char* FIRST_TIME_KEY = "isFirstTime";
  static constexpr float COUNT_UP_SECONDS = 1.5f;
  // A developer's aid: free coins, for trying the shop.
  static constexpr std::int32_t FREE_COINS = 10000;

  GameManager* GM = nullptr;
  engine::TextLabel* money = nullptr;
  engine::SceneObject* tutorial = nullptr;
  engine::Canvas* perkCanvas = nullptr;
  RateBox* rateBox = nullptr;
  int countToRate = 0;
  bool rateOn = false;

  void ShowLeaderboard();
  void ShowAchievements();
  void StartGameTutorial();
  void AddMoney();
  void EnablePerkMenu();
  void DisablePerkMenu();
  void AddRateCont();
  void DisableRate();
  void AddWheelMoney(int amount);

 protected:
  void Started() override;
  void Update(float seconds) override;

 private:
  engine::Settings& Stored() const;
  engine::Routine UpdateCoinsAmount(int previous, int current);

  // While the wheel's count-up runs, the per-frame balance refresh stands aside so the count-up is seen.
  int countUpsRunning = 0;
};

}  // namespace brinewick
