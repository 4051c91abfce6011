#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brinewick {

// How a program starts the game, the same on every platform: the scene (a level alone asks for a
// match), the level and its unlock for the run, the seed (none: one of its own each start), the game's
// speed and the bot at a match's controls.
struct StartOptions {
  static constexpr int LEVELS = 10;
  static constexpr float MAX_SPEED = 4;

  std::optional<std::string> scene;
  std::optional<int> level;
  std::optional<std::uint64_t> seed;
  float speed = 1;  // game seconds per real second: below 1 plays in slow motion
  std::string autoplay;  // the bot at a match's controls; empty: the player
  bool fixedStep = false;  // every frame plays 1/60 s whatever the clock says (screenshot runs)

  static bool IsScene(std::string_view name);

  // Options from named values such as the web page's query (`value` answers "" for one not given). A
  // value that does not fit is left out and said in the log: a page cannot refuse to start.
  static StartOptions FromQuery(const std::function<std::string(const char* name)>& value);
};

}  // namespace brinewick
