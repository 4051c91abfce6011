#pragma once

#include <cstdint>
#include <memory>

#include "platform/loop/Random.h"
#include "simulation/Bot.h"

namespace engine {
class Runtime;
}

namespace brinewick {

// A bot at the controls of a match in a live runtime (the web game's autoplay): each frame of a running
// match it may tap the left or the right half of the screen, low on the control panel.
class MatchPilot {
 public:
  MatchPilot(std::unique_ptr<Bot> bot, std::uint64_t seed);

  // Queues the bot's tap for the next frame, when a match is running.
  void Steer(engine::Runtime& runtime);

  // The left boat's position in the match on screen; -1 with no match.
  static int BoatPosition(const engine::Runtime& runtime);
  // Whether the match's victory or game-over panel is up.
  static bool MatchOver();

 private:
  std::unique_ptr<Bot> bot_;
  engine::Random random_;  // the bot never takes the game's draws
};

}  // namespace brinewick
