/*
 * Turns the JSON configuration into a filled record or throws; no half-read record reaches the
 * caller. Loading reads the file, hands its text to the parser and only then applies the
 * environment override, so the file must be complete even when the override is in use.
 */
#include "services/GameConfig.h"

#include <nlohmann/json.hpp>
#include <cstdlib>
#include <stdexcept>

#include "platform/files/FileIo.h"

namespace brinewick {

GameConfig GameConfig::Parse(std::string_view json) {
  try {
    const nlohmann::json document = nlohmann::json::parse(json);
    GameConfig config;
    // Required keys are read with at(), which throws when one is absent, so no field silently
    // keeps its default.
    config.advertisingGameId = document.at("advertisingGameId").get<std::string>();
    config.packageId = document.at("packageId").get<std::string>();
    config.serverTimeHost = document.at("serverTimeHost").get<std::string>();
    config.languageHost = document.at("languageHost").get<std::string>();
    const nlohmann::json& services = document.at("gameServices");
    const nlohmann::json& levels = services.at("levelAchievements");
    // The length must match exactly, because the loop below indexes a fixed number of entries;
    // element 0 belongs to level 1.
    if (!levels.is_array() || levels.size() != LEVEL_ACHIEVEMENTS) {
      throw std::runtime_error("config: gameServices.levelAchievements must list " +
                               std::to_string(LEVEL_ACHIEVEMENTS) + " identifiers");
    }
    for (std::size_t i = 0; i < LEVEL_ACHIEVEMENTS; ++i) config.levelAchievements[i] = levels[i].get<std::string>();
    config.pirateCountAchievement = services.at("pirateCountAchievement").get<std::string>();
    config.leaderboard = services.at("leaderboard").get<std::string>();
    const nlohmann::json& wheel = document.at("fortuneWheel");
    config.wheel.msToWait = wheel.at("msToWait").get<float>();
    // Written as a negated comparison so that NaN would fail too; zero is accepted.
    if (!(config.wheel.msToWait >= 0)) throw std::runtime_error("config: fortuneWheel.msToWait must not be negative");
    config.wheel.whiteValue = wheel.at("whiteValue").get<std::int32_t>();
    config.wheel.blueValue = wheel.at("blueValue").get<std::int32_t>();
    config.wheel.greenValue = wheel.at("greenValue").get<std::int32_t>();
    config.wheel.redValue = wheel.at("redValue").get<std::int32_t>();
    config.wheel.goldValue = wheel.at("goldValue").get<std::int32_t>();
    return config;
  } catch (const nlohmann::json::exception& error) {
    // Syntax errors, absent keys and wrong types all leave as runtime_error with the same prefix;
    // the errors thrown by hand above are not JSON exceptions and pass through unchanged.
    throw std::runtime_error(std::string("config: ") + error.what());
  }
}

GameConfig GameConfig::Load(const std::filesystem::path& file) {
  const auto bytes = engine::FileIo::Read(file);
  if (!bytes) throw std::runtime_error("config " + file.string() + " is missing");
  GameConfig config = Parse(*bytes);
  const char* server = std::getenv(SERVER_OVERRIDE_VARIABLE);
  if (server != nullptr && *server != '\0') config.serverTimeHost = config.languageHost = server;
  return config;
}

}  // namespace brinewick
