#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "progress/Level.h"

namespace brinewick {

class GameManager;
class UImanager;

// The rules and counters of one match: takes the level (or the Mystery record) and the perks when it
// is created, and every frame decides between running, the revive offer, game over and victory.
class LevelManager : public engine::Component {
 public:
  static inline LevelManager* link = nullptr;

  Level level;
  engine::Handle<UImanager> uiManager;
  engine::Handle<GameManager> GM;
  bool isGame = false;
  bool ultimaChance = true;
  std::int32_t pirateRemaining = 0;
  std::int32_t valueForPirate = 0;
  float clockTime = 0;
  std::int32_t levelReward = 0;
  std::int32_t actualLife = 0;
  std::int32_t clessidraTime = 0;
  float multiplier = 1;
  float diamondOdds = 0;
  std::int32_t boatLevel = 1;
  std::string gameMode;
  std::int32_t pirateTaked = 0;
  std::int32_t maxLife = 0;

  void RemoveLife();
  void AddLife();
  void ReviveLife();
  void DecreasePirateRemaining();
  void AddPiratesRescued();
  const Level& GetLevel() const { return level; }

 protected:
  void Created() override;
  void Update(float seconds) override;
  void Destroyed() override;
};

}  // namespace brinewick
