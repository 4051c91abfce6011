#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/GameConfig.h"
#include "platform/scene/Component.h"
#include "platform/services/GameServices.h"

namespace brinewick {

// The game's front end to the game services: sign-in, level and rescue achievements, the Mystery
// leaderboard, the two views and the cloud copy of the progress ("Test"). Calls are fire-and-forget;
// their answers are this component's and end with it.
class MyGameServices : public engine::Component {
 public:
  static inline MyGameServices* instance = nullptr;
  static constexpr const char* SAVED_GAME_NAME = "Test";

  bool isSigned = false;
  // Identifiers from the configuration, set on the object by the scene.
  std::array<std::string, GameConfig::LEVEL_ACHIEVEMENTS> levelAchievementIds;
  std::string pirateCountAchievementId;
  std::string leaderboardId;

  void UseIdentifiers(const GameConfig& config);

  void UnlockLevelAchievement(int levelNum);
  void IncrementPirateCount();
  void SetNewRecordLeaderboard(int record);
  void ShowLeaderboard();
  void ShowAchievement();
  void SaveToCloud(const std::string& gameData);
  void TryLoadFromCloud();
  void LoadFromCloud(const engine::SavedGameInfo& game);

 protected:
  void Started() override;
  void Destroyed() override;

 private:
  engine::GameServices& Services() const;
};

}  // namespace brinewick
