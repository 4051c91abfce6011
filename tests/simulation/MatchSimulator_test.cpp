#include <gtest/gtest.h>

#include "match/AnimationManager.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "simulation/Bot.h"
#include "simulation/MatchSimulator.h"

using namespace brinewick;

TEST(Simulator, AFixedSeedPlaysTheSameMatchEveryRun) {
  for (const char* name : {"capable", "random"}) {
    auto first = Bot::Named(name);
    auto second = Bot::Named(name);
    const MatchResult a = MatchSimulator::Play({.level = 3, .seed = 42}, *first);
    const MatchResult b = MatchSimulator::Play({.level = 3, .seed = 42}, *second);
    EXPECT_EQ(a.outcome, b.outcome) << name;
    EXPECT_EQ(a.frames, b.frames) << name;
    EXPECT_EQ(a.rescued, b.rescued) << name;
    EXPECT_EQ(a.coins, b.coins) << name;
  }
}

TEST(Simulator, TheBotsPlayAsTheirNamesSay) {
  auto idle = Bot::Named("idle");
  const MatchResult idleResult = MatchSimulator::Play({.level = 1, .seed = 7}, *idle);
  EXPECT_EQ(idleResult.outcome, "gameover");
  EXPECT_EQ(idleResult.rescued, 0);
  EXPECT_EQ(idleResult.revives, 0);

  auto capable = Bot::Named("capable");
  const MatchResult won = MatchSimulator::Play({.level = 1, .seed = 7}, *capable);
  EXPECT_EQ(won.outcome, "victory");
  EXPECT_EQ(won.rescued, 10);  // level 1's quota
  EXPECT_GT(won.coins, 0);
  EXPECT_EQ(Bot::Named("nobody"), nullptr);
}

// The resume panel takes taps a moment after it opens: the frames it is up are not revives.
TEST(Simulator, CountsOneReviveForEachOneTaken) {
  auto capable = Bot::Named("capable");
  for (std::uint64_t seed : {2u, 5u}) {
    const MatchResult result = MatchSimulator::Play({.mystery = true, .seed = seed}, *capable);
    EXPECT_EQ(result.outcome, "gameover") << seed;  // the endless mode ends only when the lives run out twice
    EXPECT_EQ(result.revives, 1) << seed;           // the offer comes once per match, and the bot takes it
  }
}

// Many matches of every level and of the endless mode with random taps, checking the rules' invariants
// after every frame; run under the sanitizers too.
TEST(Soak, EveryLevelAndTheEndlessModeKeepTheirInvariants) {
  for (int level = 0; level <= 10; ++level) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      auto bot = Bot::Named(seed == 3 ? "capable" : "random");
      int lastTick = -1;
      std::size_t maxObjects = 0;
      SimulationOptions options{.level = level == 0 ? 1 : level, .mystery = level == 0, .seed = seed * 101 + level,
                                .maxSeconds = 240};
      options.afterEachFrame = [&](engine::HeadlessRuntime& runtime) {
        const LevelManager& rules = *LevelManager::link;
        const MatrixManager& grid = *runtime.FindComponentInScene<MatrixManager>();
        const Player& boats = *runtime.FindComponentInScene<Player>();
        if (AnimationManager::count != lastTick) {
          lastTick = AnimationManager::count;
          for (const auto* cell : grid.matrix[MatrixManager::ROWS - 1]) ASSERT_EQ(cell, nullptr);
        }
        ASSERT_GE(boats.onBoardOne, 0);
        ASSERT_LE(boats.onBoardOne, Player::PLACES);
        ASSERT_GE(boats.onBoardTwo, 0);
        ASSERT_LE(boats.onBoardTwo, Player::PLACES);
        ASSERT_GE(rules.actualLife, 0);
        ASSERT_LE(rules.actualLife, rules.maxLife);
        ASSERT_GT(grid.clockTime, 0);
        maxObjects = std::max(maxObjects, runtime.LiveObjectCount());
      };
      const MatchResult result = MatchSimulator::Play(options, *bot);
      EXPECT_FALSE(result.outcome.empty());
      EXPECT_LT(maxObjects, 700u) << "level " << level;  // nothing piles up across ticks
    }
  }
}
