#include <benchmark/benchmark.h>
#include <sys/vfs.h>

#include <chrono>
#include <filesystem>

#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "progress/GameManager.h"
#include "progress/Stats.h"
#include "scenes/Boot.h"
#include "simulation/Bot.h"

using namespace brinewick;

namespace {

constexpr long TMPFS_MAGIC = 0x01021994;

bool OnTmpfs(const std::filesystem::path& folder) {
  struct statfs info {};
  return ::statfs(folder.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC;
}

}  // namespace

// The frame in which a level-1 match is won, from a fresh install: the victory saves the progress, its
// cloud copy and the settings. On a real disk each of those flushes (file and folder) takes a
// millisecond or more; the frame only hands them to the writer. The data folder is under TMPDIR (or
// /tmp), which must be a disk, not tmpfs. Each iteration plays a match to its victory frame (untimed
// but for that frame) and then waits for the writer, so every victory meets an idle writer.
static void BM_VictoryFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  if (OnTmpfs(std::filesystem::temp_directory_path())) {
    state.SkipWithError("the temporary folder is on tmpfs: set TMPDIR to a folder on a disk");
    return;
  }
  auto bot = Bot::Named("capable");
  std::uint64_t seed = 1;
  for (auto _ : state) {
    engine::HeadlessRuntime runtime({.seed = seed, .online = false});
    engine::Random botRandom(seed++);
    Boot::Start(runtime);
    runtime.Step(1.0f / 60);
    GameManager::instance->actualLevel = 1;
    runtime.LoadScene("Game");
    const std::int32_t victories = Stats::instance->victoryNum;
    double seconds = 0;
    for (int frame = 0; frame < 60 * 120 && Stats::instance->victoryNum == victories; ++frame) {
      if (LevelManager::link->actualLife < 2) LevelManager::link->actualLife = 2;  // every match is won
      const MatrixManager& grid = *runtime.FindComponentInScene<MatrixManager>();
      const Player& boats = *runtime.FindComponentInScene<Player>();
      if (LevelManager::link->isGame) {
        if (auto tap = bot->Decide(grid, boats, botRandom)) runtime.Tap(*tap == Bot::Tap::LEFT ? 200 : 900, 300);
      }
      const auto start = std::chrono::steady_clock::now();
      runtime.Step(1.0f / 60);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (Stats::instance->victoryNum == victories) {
      state.SkipWithError("the match was not won");
      return;
    }
    state.SetIterationTime(seconds);
    engine::FileIo::Drain();
    engine::Log::Clear();
  }
}
BENCHMARK(BM_VictoryFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
