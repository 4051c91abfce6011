#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "match/UImanager.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "progress/GameManager.h"
#include "scenes/Boot.h"
#include "simulation/Bot.h"
#include "simulation/MatchSimulator.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;

// Each iteration's time is one frame, measured here; the run also reports the median and the 99th
// percentile of its frames (the mean alone hides the slow ones).
class FrameTimes {
 public:
  explicit FrameTimes(benchmark::State& state) : state_(state) {}

  template <class Frame>
  static double Measure(Frame&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  void Add(double seconds) {
    state_.SetIterationTime(seconds);
    seconds_.push_back(seconds);
  }

  ~FrameTimes() {
    if (seconds_.empty()) return;
    std::sort(seconds_.begin(), seconds_.end());
    const auto at = [this](double fraction) {
      return seconds_[static_cast<std::size_t>(fraction * static_cast<double>(seconds_.size() - 1))] * 1e6;
    };
    state_.counters["median_us"] = at(0.5);
    state_.counters["p99_us"] = at(0.99);
  }

 private:
  benchmark::State& state_;
  std::vector<double> seconds_;
};

// A booted game with the log holding `loggedBefore` lines, as after that long a session.
void BootAfter(engine::HeadlessRuntime& runtime, long loggedBefore) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  for (long line = 0; line < loggedBefore; ++line) engine::Log::Info("earlier line " + std::to_string(line));
  Boot::Start(runtime);
  runtime.Step(FRAME);
}

// A level-10 match from its start to the end of its intro, when play begins.
void StartMatch(engine::HeadlessRuntime& runtime) {
  GameManager::instance->actualLevel = 10;
  runtime.LoadScene("Game");
  for (int frame = 0; frame < 600 && !(LevelManager::link && LevelManager::link->isGame); ++frame) runtime.Step(FRAME);
}

}  // namespace

// One frame of a level-10 match in play (a full grid ticking every 0.55 s, boats moving, a bot at the
// controls), the log never cleared. The frame that wins (its saves) and the end screen are not play: the
// match starts again, untimed, and the end screen has a benchmark of its own. The argument is how many
// lines were logged before (the frame's cost must not grow with the session's length).
static void BM_MatchFrame(benchmark::State& state) {
  engine::HeadlessRuntime runtime({.seed = 9, .online = false});
  BootAfter(runtime, state.range(0));
  auto bot = Bot::Named("capable");
  engine::Random botRandom(3);
  const auto inPlay = [] { return LevelManager::link && LevelManager::link->isGame; };
  int matches = 0;
  FrameTimes times(state);
  for (auto _ : state) {
    for (;;) {
      if (!inPlay()) {
        StartMatch(runtime);
        ++matches;
      }
      // Lives that never run out: no revive offer or game over interrupts the play.
      LevelManager::link->actualLife = std::max(LevelManager::link->actualLife, 2);
      const MatrixManager& grid = *runtime.FindComponentInScene<MatrixManager>();
      const Player& boats = *runtime.FindComponentInScene<Player>();
      if (auto tap = bot->Decide(grid, boats, botRandom)) runtime.Tap(*tap == Bot::Tap::LEFT ? 200 : 900, 300);
      const double seconds = FrameTimes::Measure([&] { runtime.Step(FRAME); });
      if (inPlay()) {
        times.Add(seconds);
        break;
      }
    }
  }
  state.counters["matches"] = matches;
  state.counters["objects"] = static_cast<double>(runtime.LiveObjectCount());
}
BENCHMARK(BM_MatchFrame)->ArgName("logged")->Arg(0)->Arg(20000)->UseManualTime();

// One frame of an endless run in play with the capable bot, lives that never run out and no restart: the
// run lasts as long as the benchmark does (about 80 minutes of play a second of frames), so a frame's
// cost must not grow with the run's length.
static void BM_EndlessRunFrame(benchmark::State& state) {
  engine::HeadlessRuntime runtime({.seed = 9, .online = false});
  BootAfter(runtime, 0);
  GameManager::instance->mysteryLevel.isUnlocked = true;
  GameManager::instance->actualLevel = GameManager::instance->mysteryLevel.num;
  runtime.LoadScene("Mystery");
  auto bot = Bot::Named("capable");
  engine::Random botRandom(3);
  double played = 0;
  FrameTimes times(state);
  for (auto _ : state) {
    LevelManager::link->actualLife = std::max(LevelManager::link->actualLife, 1);
    if (LevelManager::link->isGame) {
      const MatrixManager& grid = *runtime.FindComponentInScene<MatrixManager>();
      const Player& boats = *runtime.FindComponentInScene<Player>();
      if (auto tap = bot->Decide(grid, boats, botRandom)) runtime.Tap(*tap == Bot::Tap::LEFT ? 200 : 900, 300);
    }
    times.Add(FrameTimes::Measure([&] { runtime.Step(FRAME); }));
    played += FRAME;
  }
  state.counters["minutes"] = played / 60;
  state.counters["rescued"] = LevelManager::link->pirateTaked;
  state.counters["objects"] = static_cast<double>(runtime.LiveObjectCount());
}
BENCHMARK(BM_EndlessRunFrame)->UseManualTime();

// One frame of a level-10 match's victory screen, from the frame after the win.
static void BM_MatchEndScreenFrame(benchmark::State& state) {
  engine::HeadlessRuntime runtime({.seed = 9, .online = false});
  BootAfter(runtime, 0);
  StartMatch(runtime);
  LevelManager::link->pirateRemaining = 0;  // the quota met: the next frame wins
  runtime.Step(FRAME);
  const engine::SceneObject* panel = UImanager::link->victoryPanel;
  if (!panel || !panel->ActiveInTree()) {
    state.SkipWithError("the victory panel did not show");
    return;
  }
  FrameTimes times(state);
  for (auto _ : state) times.Add(FrameTimes::Measure([&] { runtime.Step(FRAME); }));
}
BENCHMARK(BM_MatchEndScreenFrame)->UseManualTime();

// A whole match of level 1 with the capable bot, from a fresh install.
static void BM_SimulatedMatch(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto bot = Bot::Named("capable");
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const MatchResult result = MatchSimulator::Play({.level = 1, .seed = seed++}, *bot);
    benchmark::DoNotOptimize(result.frames);
    engine::Log::Clear();
  }
}
BENCHMARK(BM_SimulatedMatch)->Unit(benchmark::kMillisecond);
