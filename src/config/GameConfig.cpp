/*
 * Turns JSON text into a filled GameConfig, or throws and returns nothing. Load reads the file and
 * hands its bytes to Parse, which checks the syntax first and then copies the members out one
 * after another. The host from the environment is applied last, so it wins over the file.
 */
#include "config/GameConfig.h"

#include <algorithm>
#include <cstdlib>
#include <rapidjson/document.h>
#include <stdexcept>

#include "platform/files/FileIo.h"
#include "platform/text/JsonText.h"

namespace brinewick {

using engine::JsonText;

GameConfig GameConfig::Parse(std::string_view json) {
  rapidjson::Document document;
  if (const rapidjson::ParseResult parsed = JsonText::Parse(json, document); !parsed) {
    throw std::runtime_error("config: " + JsonText::ErrorText(parsed));
  }
  // A runtime_error thrown in this block gets its "config: " prefix from the catch below. The
  // syntax error above is thrown outside the block and carries the prefix itself, so it is not
  // added twice.
  try {
    GameConfig config;
    config.advertisingGameId = JsonText::TextMember(document, "advertisingGameId");
    config.packageId = JsonText::TextMember(document, "packageId");
    config.serverTimeHost = JsonText::TextMember(document, "serverTimeHost");
    config.languageHost = JsonText::TextMember(document, "languageHost");
    const rapidjson::Value& services = JsonText::ObjectMember(document, "gameServices");
    const rapidjson::Value* levels = JsonText::Find(services, "levelAchievements");
    // The order of the tests matters: the pointer is checked first, and Size and Begin may be
    // called only on an array. A list of 9 or 11 fails like a missing one, so the loop below can
    // index every slot.
    if (!levels || !levels->IsArray() || levels->Size() != LEVEL_ACHIEVEMENTS ||
        !std::all_of(levels->Begin(), levels->End(), [](const rapidjson::Value& id) { return id.IsString(); })) {
      throw std::runtime_error("gameServices.levelAchievements must list " + std::to_string(LEVEL_ACHIEVEMENTS) +
                               " identifiers");
    }
    for (std::size_t i = 0; i < LEVEL_ACHIEVEMENTS; ++i) {
      config.levelAchievements[i] = JsonText::View((*levels)[static_cast<rapidjson::SizeType>(i)]);
    }
    config.pirateCountAchievement = JsonText::TextMember(services, "pirateCountAchievement");
    config.leaderboard = JsonText::TextMember(services, "leaderboard");
    const rapidjson::Value& wheel = JsonText::ObjectMember(document, "fortuneWheel");
    config.wheel.msToWait = static_cast<float>(JsonText::NumberMember(wheel, "msToWait"));
    // Negating >= also rejects NaN, for which >= is false; a wait of 0 passes.
    if (!(config.wheel.msToWait >= 0)) throw std::runtime_error("fortuneWheel.msToWait must not be negative");
    config.wheel.whiteValue = JsonText::IntMember(wheel, "whiteValue");
    config.wheel.blueValue = JsonText::IntMember(wheel, "blueValue");
    config.wheel.greenValue = JsonText::IntMember(wheel, "greenValue");
    config.wheel.redValue = JsonText::IntMember(wheel, "redValue");
    config.wheel.goldValue = JsonText::IntMember(wheel, "goldValue");
    return config;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("config: ") + error.what());
  }
}

GameConfig GameConfig::Load(const std::filesystem::path& file) {
  const auto bytes = engine::FileIo::Read(file);
  if (!bytes) throw std::runtime_error("config " + file.string() + " is missing");
  GameConfig config = Parse(*bytes);
  const char* server = std::getenv(SERVER_OVERRIDE_VARIABLE);
  // The file has to parse even when this replaces its hosts.
  if (server != nullptr && *server != '\0') config.serverTimeHost = config.languageHost = server;
  return config;
}

}  // namespace brinewick
