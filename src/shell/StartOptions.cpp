#include "shell/StartOptions.h"

#include <limits>

#include "platform/backend/CommandLine.h"
#include "platform/log/Log.h"
#include "scenes/BuildList.h"
#include "simulation/Bot.h"

namespace brinewick {

bool StartOptions::IsScene(std::string_view name) { return BuildList::Has(name); }

StartOptions StartOptions::FromQuery(const std::function<std::string(const char* name)>& value) {
  StartOptions options;
  const auto ignored = [](const std::string& why) { engine::Log::Error("brinewick: " + why + " (ignored)"); };
  if (const std::string scene = value("scene"); !scene.empty()) {
    if (IsScene(scene)) {
      options.scene = scene;
    } else {
      ignored("no scene " + scene);
    }
  }
  try {
    if (const std::string level = value("level"); !level.empty()) {
      options.level = static_cast<int>(engine::CommandLine::WholeNumber("level", level, 1, LEVELS));
    }
  } catch (const engine::CommandLine::Error& problem) {
    ignored(problem.what());
  }
  try {
    if (const std::string seed = value("seed"); !seed.empty()) {
      options.seed = engine::CommandLine::WholeNumber("seed", seed, 0, std::numeric_limits<std::uint64_t>::max());
    }
  } catch (const engine::CommandLine::Error& problem) {
    ignored(problem.what());
  }
  if (const std::string bot = value("autoplay"); Bot::Named(bot)) options.autoplay = bot;
  return options;
}

}  // namespace brinewick
