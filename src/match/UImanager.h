#pragma once

#include <cstdint>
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
  // Where each life can be: a slot stays shown under a lost life's place, one per life the match started with.
  std::vector<engine::SceneObject*> lifeSlots;
  // What the end panels tell: rescued pirates and coins earned in the match on both panels (the Mystery
  // game over shows the best in place of the coins, and its badge when the run set a new one), and each
  // panel's share button, shown only for a record.
  engine::TextLabel* victoryRescued = nullptr;
  engine::TextLabel* victoryEarned = nullptr;
  engine::SceneObject* victoryShare = nullptr;
  engine::TextLabel* gameoverRescued = nullptr;
  engine::TextLabel* gameoverEarned = nullptr;
  engine::TextLabel* gameoverBest = nullptr;
  engine::SceneObject* newBestBadge = nullptr;
  engine::SceneObject* gameoverShare = nullptr;
  // The coin balance when the match began, so a panel can tell what the match earned.
  std::int32_t moneyAtStart = 0;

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
  // Coins earned in the match, past the level reward.
  std::int32_t EarnedInMatch(std::int32_t rewardValue) const;
  void FillGameoverPanel();
  // Hides the offer, opens the game-over panel and stops the HUD's timers.
  void CloseAdsPanel();
};

}  // namespace brinewick
