/*
 * Checks scene names and builds start options from text values fetched by name through a callback.
 * Each value is judged by itself, so a bad one leaves its own option at the default and does not
 * stop the others from being read.
 */
#include "shell/StartOptions.h"

#include <cstdint>
#include <limits>
#include <optional>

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
  // A whole number in [least, most], or none (logged) when it is not one.
  const auto whole = [&](const char* name, std::uint64_t least, std::uint64_t most) -> std::optional<std::uint64_t> {
    const std::string text = value(name);
    // An empty answer means the value was not given, so nothing is logged.
    if (text.empty()) return std::nullopt;
    try {
      return engine::CommandLine::WholeNumber(name, text, least, most);
    } catch (const engine::CommandLine::Error& problem) {
      ignored(problem.what());
      return std::nullopt;
    }
  };
  // The value is already within 1 to LEVELS, so narrowing it to int loses nothing.
  if (const auto level = whole("level", 1, LEVELS)) options.level = static_cast<int>(*level);
  if (const auto seed = whole("seed", 0, std::numeric_limits<std::uint64_t>::max())) options.seed = *seed;
  if (const std::string bot = value("autoplay"); Bot::Named(bot)) options.autoplay = bot;
  return options;
}

}  // namespace brinewick
