#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Vector3.h"

namespace engine {
class Image;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brinewick {

class LevelManager;

// The match HUD and its end panels: lives, pirate counter, coins, the hourglass icon, coin popups, the
// victory and game-over panels and the once-per-match revive offer with its countdown.
class UImanager : public engine::Component {
 public:
  static inline UImanager* link = nullptr;

  engine::Handle<LevelManager> lvMG;
  std::vector<engine::SceneObject*> lifes;
  engine::TextLabel* pirateRemainingText = nullptr;
  engine::TextLabel* money = nullptr;
  engine::Image* powerupImage = nullptr;
  std::string clessidraSprite;
  engine::SceneObject* gameoverPanel = nullptr;
  engine::SceneObject* victoryPanel = nullptr;
  engine::TextLabel* reward = nullptr;
  engine::SceneObject* adsPanel = nullptr;
  engine::Handle<engine::TextLabel> timerText;
  float timerAds = 0;
  bool isCountdownAds = false;
  engine::SceneObject* returnLifeButton = nullptr;
  bool hideReviveButton = false;
  engine::SceneObject* scoreFolder = nullptr;
  engine::Template scoreTemplate;

  void RefreshPirateRemainingText(int pirateRemaining);
  void RefreshMoney();
  void RemoveLifeSprite(int actualLife);
  void AddLifeSprite(int actualLife);
  void ActivePowerupImage(std::string_view powerupName);
  void DisablePowerupImage();
  void CreateScore(engine::Vector3 pos, int value);
  void SetVictoryPanel(int rewardValue);
  void SetGameoverPanel();
  void SetAdsPanel();
  void StartAfterReviveCountdown();
  // The offer's decline button: closes a running offer into the game-over panel at once.
  void DeclineRevive();
  void StartAnimCountDown();
  void NextLevel();
  void RestartLevel();
  void BackMenu();

 protected:
  void Created() override;
  void Update(float seconds) override;
  void Destroyed() override;

 private:
  void CountdownStep();
  // Hides the offer, opens the game-over panel and stops the HUD's timers.
  void CloseAdsPanel();
};

}  // namespace brinewick
