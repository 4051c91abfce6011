#include <benchmark/benchmark.h>

#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "progress/GameManager.h"
#include "scenes/Boot.h"
#include "simulation/Bot.h"
#include "simulation/MatchSimulator.h"

using namespace brinewick;

// One frame of a running match on level 10: a full grid ticking every 0.55 s, boats moving.
static void BM_MatchFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::HeadlessRuntime runtime({.seed = 9, .online = false});
  Boot::Start(runtime);
  runtime.Step(1.0f / 60);
  GameManager::instance->actualLevel = 10;
  runtime.LoadScene("Game");
  runtime.StepSeconds(3, 1.0f / 60);
  auto bot = Bot::Named("capable");
  engine::Random botRandom(3);
  for (auto _ : state) {
    // Lives that never run out keep the match busy for as long as the benchmark runs.
    if (LevelManager::link->actualLife < 2) LevelManager::link->actualLife = 2;
    const MatrixManager& grid = *runtime.FindComponentInScene<MatrixManager>();
    const Player& boats = *runtime.FindComponentInScene<Player>();
    if (auto tap = bot->Decide(grid, boats, botRandom)) runtime.Tap(*tap == Bot::Tap::LEFT ? 200 : 900, 300);
    runtime.Step(1.0f / 60);
    if (runtime.Time().index % 600 == 0) engine::Log::Clear();
  }
  state.counters["objects"] = static_cast<double>(runtime.LiveObjectCount());
}
BENCHMARK(BM_MatchFrame);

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
