#include <gtest/gtest.h>

#include "match/AnimationManager.h"
#include "progress/Stats.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using testsupport::MatchBoot;
using Cells = std::vector<std::string>;

TEST(GameClock, TicksEveryPeriodPlusTheDetectingFrame) {
  MatchBoot boot;
  boot.LoadMatch(1);  // clock period 1.0 s
  MatrixManager& grid = boot.Grid();
  ASSERT_FLOAT_EQ(grid.clockTime, 1.0f);
  int ticks = 0;
  int framesBetween = 0;
  std::vector<int> gaps;
  for (int frame = 0; frame < 200; ++frame) {
    boot.runtime.ScriptRandom({1, 199, 5});
    const bool ticking = grid.timer >= grid.clockTime;
    boot.runtime.Step(1.0f / 30);
    ++framesBetween;
    if (ticking) {
      ++ticks;
      gaps.push_back(framesBetween);
      framesBetween = 0;
    }
  }
  ASSERT_GE(gaps.size(), 3u);
  for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 31) << i;
}

TEST(GameClock, TheEndlessModeSpeedsUpANumberedLevelNever) {
  MatchBoot boot;
  boot.Store().mysteryLevel.clockSpeed = 1.2f;
  boot.LoadMystery();
  boot.runtime.StepSeconds(3, 0.1f);  // past the intro, which starts the match
  boot.Rules().isGame = false;        // no ticks, so no shark: the speed-up runs while the match is stopped too
  const float start = boot.Grid().clockTime;
  boot.runtime.StepSeconds(100, 0.1f);
  EXPECT_NEAR(start - boot.Grid().clockTime, 0.35f, 0.001f);
  EXPECT_NEAR(boot.Grid().defaultClockTime, boot.Grid().clockTime, 1e-6f);
  boot.runtime.StepSeconds(200, 0.1f);
  EXPECT_LT(boot.Grid().clockTime, 0.45f);
  EXPECT_GT(boot.Grid().clockTime, 0.449f);  // stops in the first frame below 0.45

  MatchBoot level;
  level.LoadMatch(2);
  level.Rules().isGame = false;
  level.runtime.StepSeconds(30, 0.1f);
  EXPECT_FLOAT_EQ(level.Grid().clockTime, level.table.levels[1].clockSpeed);
}

TEST(SpawnRow, AntiRepeatMovesTheFourthSpawnInAColumnToTheNext) {
  struct Case {
    std::vector<int> drawn;
    std::vector<int> expectedColumns;
  };
  // oldIndex starts at 0: a first draw of 0 already counts as a repeat.
  for (const Case& c : {Case{{2, 2, 2, 2}, {2, 2, 2, 3}}, Case{{0, 0, 0}, {0, 0, 1}}, Case{{3, 3, 3, 3}, {3, 3, 3, 0}}}) {
    MatchBoot boot;
    boot.LoadMatch(1);
    boot.Grid().oldIndex = c.drawn[0] == 0 ? 0 : 1;  // the last pirate before them in another column
    std::vector<int> columns;
    for (int drawn : c.drawn) {
      boot.ScriptPirate(drawn);
      boot.NextTick();
      const auto& row0 = boot.Grid().matrix[0];
      for (int col = 0; col < 4; ++col) {
        if (row0[static_cast<std::size_t>(col)]) columns.push_back(col);
      }
    }
    EXPECT_EQ(columns, c.expectedColumns);
  }
}

TEST(SpawnRow, DrawsDecidePowerupsDiamondsAndPairs) {
  struct Case {
    int a, b;
    float diamondOdds;
    bool lifeMissing;
    std::string row0;
  };
  for (const Case& c : {
           Case{21, 5, 0, false, ".P.."},   // a life draw with full lives: a pirate
           Case{21, 5, 0, true, ".L.."},    // with a life missing: the life power-up
           Case{31, 5, 0, false, ".C.."},   // an hourglass
           Case{0, 5, 0, false, ".D.."},    // a = 0 with no diamond perk: a diamond
           Case{4, 5, 2, false, ".D.."},    // diamondOdds 2: a up to 4
           Case{5, 5, 2, false, ".P.."},
           Case{199, 0, 0, false, "P..P"},  // b = 0: a pair over both boats' halves
       }) {
    MatchBoot boot;
    boot.LoadMatch(1);
    boot.Rules().diamondOdds = c.diamondOdds;
    if (c.lifeMissing) boot.Rules().actualLife -= 1;
    boot.ScriptSpawn(1, c.a, c.b);
    boot.NextTick();
    EXPECT_EQ(boot.Cells()[0], c.row0) << "a=" << c.a << " b=" << c.b;
  }
}

TEST(SpawnRow, ObjectsStepDownOneRowPerTick) {
  MatchBoot boot;
  boot.LoadMatch(1);
  boot.ScriptSpawn(1, 31, 5);  // an hourglass in column 1
  boot.NextTick();
  boot.ScriptPirate(2);
  boot.NextTick();
  EXPECT_EQ(boot.Cells(), (Cells{"..P.", ".C..", "....", "....", "...."}));
  boot.ScriptPirate(3);
  boot.NextTick();
  EXPECT_EQ(boot.Cells(), (Cells{"...P", "..P.", ".C..", "....", "...."}));
  // A frozen grid: the timer still wraps but nothing moves and nothing is drawn.
  MatrixManager::isDeathAnimation = true;
  boot.NextTick();
  EXPECT_EQ(boot.Cells()[0], "...P");
  EXPECT_EQ(boot.runtime.GetRandom().ScriptedRemaining(), 0u);
  MatrixManager::isDeathAnimation = false;
}

namespace {

// Brings a pirate down `column` to the bottom row, resolving it there on the fifth tick.
void DropPirate(MatchBoot& boot, int column) {
  boot.ScriptPirate(column);
  boot.NextTick();
  for (int i = 0; i < 4; ++i) {
    boot.ScriptPirate(column == 0 ? 3 : 0);  // keep other columns busy far from the boats' lanes
    boot.NextTick();
  }
}

}  // namespace

TEST(CatchAndLoss, ThePassengerAndLifeTable) {
  struct Case {
    int playerOnePos;
    int column;
    int alreadyOnBoard;  // in the boat of that half
    bool lifeLost;
    int passengersAfter;
  };
  for (const Case& c : {
           Case{1, 0, 2, false, 3},  // under boat "One" with room: caught
           Case{1, 0, 4, true, 4},   // under a full boat: lost
           Case{1, 1, 0, true, 0},   // boat "One" is over column 0
           Case{0, 0, 0, true, 0},   // boat "One" at its shore serves no column
           Case{0, 2, 0, false, 1},  // boat "Two" over column 2
           Case{1, 3, 0, false, 1},
       }) {
    MatchBoot boot;
    boot.LoadMatch(1);
    Player& boats = boot.Boats();
    boats.playerOnePos = c.playerOnePos;
    boats.playerTwoPos = c.playerOnePos + 3;
    (c.column < 2 ? boats.onBoardOne : boats.onBoardTwo) = c.alreadyOnBoard;
    const int lives = boot.Rules().actualLife;
    const int dead = boot.Statistics().pirateDead;
    const int coins = boot.Store().actualMoney;
    // The feeder pirates fall in the other half's outer column; keep that boat over it.
    DropPirate(boot, c.column);
    const bool lost = boot.Rules().actualLife < lives;
    EXPECT_EQ(lost, c.lifeLost) << "column " << c.column << " pos " << c.playerOnePos;
    EXPECT_EQ(c.column < 2 ? boats.onBoardOne : boats.onBoardTwo, c.passengersAfter);
    EXPECT_EQ(boot.Statistics().pirateDead, dead + (c.lifeLost ? 1 : 0));
    EXPECT_EQ(boot.Cells()[4], "....");  // the bottom row is empty after every resolution
    EXPECT_EQ(boot.Store().actualMoney, coins);  // catching pays nothing yet, and losing costs no coins
    EXPECT_EQ(MatrixManager::isDeathAnimation, c.lifeLost);
  }
}

// The grid's partners are found at start and held weakly: one destroyed first reads as none, never as a
// dangling pointer.
TEST(GameClock, APartnerDestroyedFirstReadsAsNone) {
  struct Case {
    const char* object;
    bool (*held)(const MatrixManager&);
  };
  for (const Case& c : {Case{"Boats", [](const MatrixManager& g) { return bool(g.player); }},
                        Case{"Animations", [](const MatrixManager& g) { return bool(g.animMG); }},
                        Case{"HUD", [](const MatrixManager& g) { return bool(g.uiMG); }},
                        Case{"Powerups", [](const MatrixManager& g) { return bool(g.powerupController); }},
                        Case{"LevelManager", [](const MatrixManager& g) { return bool(g.lvMG); }}}) {
    SCOPED_TRACE(c.object);
    MatchBoot boot;
    boot.LoadMatch(1);
    const MatrixManager& grid = boot.Grid();
    ASSERT_TRUE(c.held(grid));
    boot.runtime.Destroy(*boot.runtime.FindNamed(c.object));
    boot.Frames(1);  // destroyed at the end of this frame
    EXPECT_FALSE(c.held(grid));
  }
}
