/*
 * Reads the desktop command line into one options structure and builds the matching usage text.
 * Parse takes flags one at a time, and each flag that needs a value pulls it from the same reader,
 * so a value must directly follow its flag. Scene and bot names are checked against the lists the
 * game itself uses. The rule that ties two flags together is tested after the loop, so their order
 * is free.
 */
#include "shell/DesktopOptions.h"

#include <limits>

#include "scenes/BuildList.h"
#include "simulation/Bot.h"

namespace brinewick {
namespace {

using Error = engine::CommandLine::Error;

// WIDTHxHEIGHT, each a whole number of pixels.
void ReadScreen(std::string_view text, int& width, int& height) {
  constexpr std::uint64_t MOST = 16384;
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) throw Error("--screen takes WIDTHxHEIGHT");
  // For "540x960" the cross is at index 3, leaving "540" and "960". In "540x" the second part is
  // empty, and WholeNumber has to judge it.
  width = static_cast<int>(engine::CommandLine::WholeNumber("--screen's width", text.substr(0, cross), 1, MOST));
  height = static_cast<int>(engine::CommandLine::WholeNumber("--screen's height", text.substr(cross + 1), 1, MOST));
}

// The scenes' names joined: "Intro, Menu, Game, Mystery or Tutorial" with (", ", " or ").
std::string SceneNames(std::string_view between, std::string_view beforeLast) {
  const auto names = BuildList::Names();
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Separators go in front of each name after the first. With five names, indexes 1 to 3 get
    // `between` and index 4 gets `beforeLast`.
    if (i > 0) joined += i + 1 == names.size() ? beforeLast : between;
    joined += names[i];
  }
  return joined;
}

}  // namespace

std::string DesktopOptions::Usage() {
  return "usage: brinewick [--data-dir DIR] [--scene " + SceneNames("|", "|") +
         "] [--level N] [--screen WxH] [--seed N] [--speed F] [--frames N --screenshot FILE] "
         "[--autoplay idle|random|capable] [--share-at N] [--dev] [--stats] [--help]\n";
}

DesktopOptions DesktopOptions::Parse(const std::vector<std::string_view>& args) {
  constexpr int MOST = std::numeric_limits<int>::max();
  DesktopOptions parsed;
  StartOptions& start = parsed.start;
  engine::CommandLine line(args);
  while (const auto flag = line.Next()) {
    if (flag == "--help" || flag == "-h") {
      parsed.help = true;
      // Returning here also skips the check that pairs --frames with --screenshot.
      return parsed;  // what follows is not read
    }
    if (flag == "--dev") {
      parsed.developer = true;
    } else if (flag == "--stats") {
      parsed.stats = true;
    } else if (flag == "--data-dir") {
      parsed.dataDir = line.Value();
    } else if (flag == "--scene") {
      const std::string_view scene = line.Value();
      if (!StartOptions::IsScene(scene)) throw Error("--scene takes " + SceneNames(", ", " or "));
      start.scene = scene;
    } else if (flag == "--level") {
      start.level = line.Whole(1, StartOptions::LEVELS);
    } else if (flag == "--screen") {
      ReadScreen(line.Value(), parsed.width, parsed.height);
    } else if (flag == "--seed") {
      start.seed = line.Whole(std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
    } else if (flag == "--speed") {
      start.speed = line.Decimal(0, StartOptions::MAX_SPEED);
    } else if (flag == "--autoplay") {
      const std::string_view bot = line.Value();
      // The bot built here serves only to test the name and is dropped at once. The shell creates
      // the one that plays from the stored name.
      if (!Bot::Named(std::string(bot))) throw Error("--autoplay takes idle, random or capable");
      start.autoplay = bot;
    } else if (flag == "--frames") {
      parsed.frames = line.Whole(1, MOST);
    } else if (flag == "--share-at") {
      // Zero is accepted here, while --frames starts at 1.
      parsed.shareAt = line.Whole(0, MOST);
    } else if (flag == "--screenshot") {
      parsed.screenshot = line.Value();
    } else {
      throw Error("unknown option " + std::string(*flag));
    }
  }
  if (parsed.frames.has_value() != parsed.screenshot.has_value()) throw Error("--frames and --screenshot go together");
  // A run with a frame count ignores the clock and --speed: 120 frames are always two game
  // seconds.
  start.fixedStep = parsed.frames.has_value();
  return parsed;
}

}  // namespace brinewick
