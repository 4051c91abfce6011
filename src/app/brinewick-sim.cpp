// Plays whole matches headless with a bot, for balancing, soak runs and benchmarks.

#include <cstdio>
#include <optional>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "simulation/Bot.h"
#include "simulation/MatchSimulator.h"
#include "simulation/SimulatorArguments.h"

namespace {

// Kept apart from 1, which the program returns when a match cannot be played, so a script can tell
// a bad command line from a failed run.
constexpr int USAGE_ERROR = 2;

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

// One match as a line of JSON, its members in name order.
std::string JsonLine(int match, std::uint64_t seed, const brinewick::MatchResult& result) {
  // The writer emits members in the order of these calls and does not sort them, so a new member
  // has to be put in its alphabetical place by hand. It adds no line breaks either, which keeps a
  // match on one line.
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> line(buffer);
  line.StartObject();
  line.Key("coins");
  line.Int(result.coins);
  line.Key("frames");
  line.Uint64(result.frames);
  line.Key("lost");
  line.Int(result.lost);
  line.Key("match");
  line.Int(match);
  line.Key("outcome");
  line.String(result.outcome.c_str());
  line.Key("rescued");
  line.Int(result.rescued);
  line.Key("revives");
  line.Int(result.revives);
  line.Key("seed");
  line.Uint64(seed);
  line.Key("ticks");
  line.Int(result.ticks);
  line.EndObject();
  return buffer.GetString();
}

}  // namespace

// Exits 0 once the matches asked for have been played, whether won or lost.
int main(int argc, char** argv) {
  using namespace brinewick;
  SimulatorArguments arguments;
  try {
    arguments = SimulatorArguments::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const SimulatorArguments::Error& problem) {
    std::fprintf(stderr,
                 "brinewick-sim: %s\nusage: brinewick-sim [--level 1-%d | --mystery] [--seed S] [--matches K] "
                 "[--bot idle|random|capable] [--json]\n",
                 problem.what(), SimulatorArguments::LEVELS);
    return USAGE_ERROR;
  }
  // A copy, because the loop gives each match its own seed.
  SimulationOptions options = arguments.options;
  auto bot = Bot::Named(arguments.botName);

  engine::Log::SetEcho(false);
  int victories = 0;
  const std::uint64_t firstSeed = options.seed;
  for (int match = 0; match < arguments.matches; ++match) {
    // Seeds count up from the first: with seed 100 and three matches, they are 100, 101 and 102,
    // so the last can be played alone with --seed 102.
    options.seed = firstSeed + static_cast<std::uint64_t>(match);
    const std::optional<MatchResult> played = PlayOrSayWhy(options, *bot);
    // Ends the run without the summary; the lines already printed stand.
    if (!played) return 1;
    const MatchResult& result = *played;
    engine::Log::Clear();
    victories += result.outcome == "victory";
    if (arguments.json) {
      std::printf("%s\n", JsonLine(match, options.seed, result).c_str());
    } else {
      // The casts match %llu, since std::uint64_t is unsigned long on some platforms.
      std::printf("match %d (seed %llu): %s after %llu frames, %d ticks; rescued %d, lost %d, coins %d, revives %d\n",
                  match, static_cast<unsigned long long>(options.seed), result.outcome.c_str(),
                  static_cast<unsigned long long>(result.frames), result.ticks, result.rescued, result.lost,
                  result.coins, result.revives);
    }
  }
  // Left out with --json, so that the match output stays one object per line.
  if (!arguments.json) std::printf("%d of %d won\n", victories, arguments.matches);
  return 0;
}
