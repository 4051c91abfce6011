#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace brinewick {

// The identifiers of this game at outside services, from assets/config.json (tests make their own).
struct GameConfig {
  static constexpr const char* FILE_NAME = "config.json";
  static constexpr std::size_t LEVEL_ACHIEVEMENTS = 10;

  std::string advertisingGameId;
  std::string packageId;
  std::string serverTimeHost;
  std::string languageHost;
  std::array<std::string, LEVEL_ACHIEVEMENTS> levelAchievements;
  std::string pirateCountAchievement;
  std::string leaderboard;

  // Throws std::runtime_error naming what is missing or malformed.
  static GameConfig Parse(std::string_view json);
  static GameConfig Load(const std::filesystem::path& file);
};

}  // namespace brinewick
