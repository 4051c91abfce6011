// Plays whole matches headless with a bot, for balancing, soak runs and benchmarks.

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "simulation/Bot.h"
#include "simulation/MatchSimulator.h"

namespace {

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr,
               "brinewick-sim: %s\nusage: brinewick-sim [--level N | --mystery] [--seed S] [--matches K] "
               "[--bot idle|random|capable] [--json]\n",
               problem);
  std::exit(1);
}

// A whole match, or none (said on stderr) when it cannot be played: no usable temporary folder for its
// data, for one.
std::optional<brinewick::MatchResult> PlayOrSayWhy(const brinewick::SimulationOptions& options, brinewick::Bot& bot) {
  try {
    return brinewick::MatchSimulator::Play(options, bot);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brinewick-sim: %s\n", error.what());
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brinewick;
  SimulationOptions options;
  int matches = 1;
  std::string botName = "capable";
  bool json = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--mystery") {
      options.mystery = true;
      continue;
    }
    if (flag == "--json") {
      json = true;
      continue;
    }
    if (i + 1 >= argc) Usage("an option lacks its value");
    const std::string value = argv[++i];
    try {
      if (flag == "--level") {
        options.level = std::stoi(value);
      } else if (flag == "--seed") {
        options.seed = std::stoull(value);
      } else if (flag == "--matches") {
        matches = std::stoi(value);
      } else if (flag == "--bot") {
        botName = value;
      } else {
        Usage("unknown option");
      }
    } catch (const std::exception&) {
      Usage("not a number");
    }
  }
  if (options.level < 1 || options.level > 10) Usage("--level takes 1 to 10");
  if (matches < 1) Usage("--matches takes a positive number");
  auto bot = Bot::Named(botName);
  if (!bot) Usage("unknown bot");

  engine::Log::SetEcho(false);
  int victories = 0;
  const std::uint64_t firstSeed = options.seed;
  for (int match = 0; match < matches; ++match) {
    options.seed = firstSeed + static_cast<std::uint64_t>(match);
    const std::optional<MatchResult> played = PlayOrSayWhy(options, *bot);
    if (!played) return 1;
    const MatchResult& result = *played;
    engine::Log::Clear();
    victories += result.outcome == "victory";
    if (json) {
      const nlohmann::json line = {{"match", match},        {"seed", options.seed},      {"outcome", result.outcome},
                                   {"frames", result.frames}, {"ticks", result.ticks},     {"rescued", result.rescued},
                                   {"lost", result.lost},     {"coins", result.coins},     {"revives", result.revives}};
      std::printf("%s\n", line.dump().c_str());
    } else {
      std::printf("match %d (seed %llu): %s after %llu frames, %d ticks; rescued %d, lost %d, coins %d, revives %d\n",
                  match, static_cast<unsigned long long>(options.seed), result.outcome.c_str(),
                  static_cast<unsigned long long>(result.frames), result.ticks, result.rescued, result.lost,
                  result.coins, result.revives);
    }
  }
  if (!json) std::printf("%d of %d won\n", victories, matches);
  return 0;
}
