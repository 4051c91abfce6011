#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class HeadlessRuntime;
}

namespace brinewick {

class Bot;

struct SimulationOptions {
  int level = 1;
  bool mystery = false;
  std::uint64_t seed = 1;
  float frameSeconds = 1.0f / 60;
  double maxSeconds = 1800;  // a match still running after this much game time counts as a timeout
  // Called after every frame of the match, for checks (soak runs) and measurements.
  std::function<void(engine::HeadlessRuntime&)> afterEachFrame;
};

struct MatchResult {
  std::string outcome;  // "victory", "gameover" or "timeout"
  std::uint64_t frames = 0;
  int ticks = 0;
  int rescued = 0;
  int lost = 0;
  int coins = 0;
  int revives = 0;
};

// Plays one whole match headless, from a fresh install, with a bot at the controls.
class MatchSimulator {
 public:
  static MatchResult Play(const SimulationOptions& options, Bot& bot);
};

}  // namespace brinewick
