/*
 * Turns command-line words into simulator settings, or throws an `Error` that says what is wrong.
 * Parse walks the words once, hands each number to Whole with the bounds it must keep, and checks
 * the one rule between options after the loop. A repeated option overwrites its earlier value.
 */
#include "simulation/SimulatorArguments.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "simulation/Bot.h"

namespace brinewick {
namespace {

// The whole of `text` as a number from `min` to `max`.
template <class Number>
Number Whole(std::string_view flag, std::string_view text, Number min, Number max) {
  const std::string range = std::string(flag) + " takes " + std::to_string(min) + " to " + std::to_string(max);
  // A minus sign before a number that cannot be negative is out of range, not a typo.
  if (!text.empty() && text.front() == '-' && min >= 0) throw SimulatorArguments::Error(range);
  Number value{};
  // from_chars skips no blanks and stops at the first odd character: "5x" gives 5 with `end` at
  // the x, so success alone does not prove that the whole text was read.
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem == std::errc::result_out_of_range) throw SimulatorArguments::Error(range);
  if (problem != std::errc{} || end != text.data() + text.size()) {
    throw SimulatorArguments::Error(std::string(flag) + ": \"" + std::string(text) + "\" is not a whole number");
  }
  if (value < min || value > max) throw SimulatorArguments::Error(range);
  return value;
}

}  // namespace

SimulatorArguments SimulatorArguments::Parse(const std::vector<std::string_view>& args) {
  SimulatorArguments parsed;
  bool levelGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--mystery") {
      parsed.options.mystery = true;
      continue;
    }
    if (flag == "--json") {
      parsed.json = true;
      continue;
    }
    if (flag != "--level" && flag != "--seed" && flag != "--matches" && flag != "--bot") {
      throw Error("unknown option " + std::string(flag));
    }
    if (i + 1 >= args.size()) throw Error(std::string(flag) + " lacks its value");
    // Taken whatever it looks like, so `--bot --json` looks up a bot named --json.
    const std::string_view value = args[++i];
    if (flag == "--level") {
      parsed.options.level = Whole(flag, value, 1, LEVELS);
      levelGiven = true;
    } else if (flag == "--seed") {
      parsed.options.seed = Whole(flag, value, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
    } else if (flag == "--matches") {
      parsed.matches = Whole(flag, value, 1, std::numeric_limits<int>::max());
    } else {
      if (!Bot::Named(std::string(value))) throw Error("unknown bot " + std::string(value));
      parsed.botName = value;
    }
  }
  // Needs `levelGiven` because a level of 1 is also the default; after the loop, either order of
  // the two options is caught.
  if (levelGiven && parsed.options.mystery) throw Error("--level and --mystery exclude each other");
  return parsed;
}

}  // namespace brinewick
