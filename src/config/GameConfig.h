#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brinewick {

// The identifiers of this game at outside services and the fortune wheel's values, from
// assets/config.json (tests make their own).
struct GameConfig {
  static constexpr const char* FILE_NAME = "config.json";
  // Set to a host (for example "http://127.0.0.1:8080"), it replaces both the server-time and the
  // language-table host: how scripts/play.sh points the game at the local server.
  static constexpr const char* SERVER_OVERRIDE_VARIABLE = "BRINEWICK_SERVER";

  // The wait after a spin and the coins of each colour.
  struct Wheel {
    float msToWait = 0;
    std::int32_t whiteValue = 0;
    std::int32_t blueValue = 0;
    std::int32_t greenValue = 0;
    std::int32_t redValue = 0;
    std::int32_t goldValue = 0;
  };
  static constexpr std::size_t LEVEL_ACHIEVEMENTS = 10;

  std::string advertisingGameId;
  std::string packageId;
  std::string serverTimeHost;
  std::string languageHost;
  std::array<std::string, LEVEL_ACHIEVEMENTS> levelAchievements;
  std::string pirateCountAchievement;
  std::string leaderboard;
  Wheel wheel;

  // Throws std::runtime_error naming what is missing or malformed.
  static GameConfig Parse(std::string_view json);
  // Parse of the file, then the server override from the environment when it is set and not empty.
  static GameConfig Load(const std::filesystem::path& file);
};

}  // namespace brinewick
