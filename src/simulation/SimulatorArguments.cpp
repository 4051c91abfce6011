/*
 * Turns the simulator's command line into the settings for a run of matches, throwing at the first
 * mistake. Rules that involve two options are tested after the loop, once both values are final,
 * so flags may come in either order.
 */
#include "simulation/SimulatorArguments.h"

#include <cstdint>
#include <limits>

#include "platform/backend/CommandLine.h"
#include "simulation/Bot.h"

namespace brinewick {

SimulatorArguments SimulatorArguments::Parse(const std::vector<std::string_view>& args) {
  constexpr std::uint64_t LAST_SEED = std::numeric_limits<std::uint64_t>::max();
  SimulatorArguments parsed;
  // The level defaults to 1, so its value alone cannot show whether --level was given.
  bool levelGiven = false;
  engine::CommandLine line(args);
  try {
    while (const auto flag = line.Next()) {
      if (flag == "--mystery") {
        parsed.options.mystery = true;
      } else if (flag == "--json") {
        parsed.json = true;
      } else if (flag == "--level") {
        parsed.options.level = line.Whole(1, LEVELS);
        levelGiven = true;
      } else if (flag == "--seed") {
        parsed.options.seed = line.Whole(std::uint64_t{0}, LAST_SEED);
      } else if (flag == "--matches") {
        parsed.matches = line.Whole(1, std::numeric_limits<int>::max());
      } else if (flag == "--bot") {
        const std::string_view value = line.Value();
        if (!Bot::Named(std::string(value))) throw Error("unknown bot " + std::string(value));
        parsed.botName = value;
      } else {
        throw Error("unknown option " + std::string(*flag));
      }
    }
  } catch (const engine::CommandLine::Error& problem) {
    // Rethrown as this class's Error, so a caller has one type to catch.
    throw Error(problem.what());
  }
  if (levelGiven && parsed.options.mystery) throw Error("--level and --mystery exclude each other");
  // Match k plays seed + k: the last match's seed must still be a seed.
  if (static_cast<std::uint64_t>(parsed.matches - 1) > LAST_SEED - parsed.options.seed) {
    // The test above subtracts because adding could wrap around. At the last seed, one match
    // passes (0 > 0 is false) and two fail (1 > 0).
    throw Error("--seed " + std::to_string(parsed.options.seed) + " with --matches " + std::to_string(parsed.matches) +
                " goes past seed " + std::to_string(LAST_SEED));
  }
  return parsed;
}

}  // namespace brinewick
