#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using testsupport::MatchBoot;

namespace {

// Which of a boat slot's four passenger places are shown, as "1100".
std::string Places(const Player& boats, int slot) {
  std::string shown;
  for (const engine::SceneObject* place : boats.GetManBoats()[static_cast<std::size_t>(slot)]) {
    shown += place->ActiveFlag() ? '1' : '0';
  }
  return shown;
}

}  // namespace

// Touches split the screen at its middle as it is at the touch: a window resized after the match started
// (enlarged: x = 700 is on the left of 2160 but the right of 1080; shrunk: x = 400 is on the right of 540
// but the left of 1080) keeps both halves right.
TEST(Boats, TouchesOnEitherHalfMoveBothBoatsOneSlot) {
  struct Case {
    int widthAtStart;
    int widthAtTouch;
    float touchX;
    int expectedPos;
  };
  for (const Case& c : {Case{1080, 1080, 540, 1}, Case{1080, 1080, 541, 2}, Case{1080, 1080, 539, 0},
                        Case{1081, 1081, 540, 1}, Case{1081, 1081, 540.5f, 2}, Case{1080, 2160, 700, 0},
                        Case{1080, 2160, 1500, 2}, Case{1080, 540, 400, 2}, Case{1080, 540, 100, 0},
                        Case{1080, 540, 270, 1}}) {
    MatchBoot boot;
    boot.runtime.SetScreenSize(c.widthAtStart, 1920);
    boot.LoadMatch(1);
    boot.runtime.SetScreenSize(c.widthAtTouch, 1920);
    boot.runtime.Tap(c.touchX, 300);
    boot.Frames(1);
    EXPECT_EQ(boot.Boats().playerOnePos, c.expectedPos) << c.widthAtStart << " " << c.widthAtTouch << " " << c.touchX;
    EXPECT_EQ(boot.Boats().playerTwoPos, c.expectedPos + 3);
    EXPECT_TRUE(boot.Boats().playerBoats[static_cast<std::size_t>(c.expectedPos)]->ActiveFlag());
  }
}

TEST(Boats, LimitsAndAStoppedMatchIgnoreTouches) {
  MatchBoot boot;
  boot.LoadMatch(1);
  boot.runtime.Tap(1000, 300);
  boot.runtime.Tap(1000, 300);  // already at the right limit: no move, and never a move left
  boot.Frames(1);
  EXPECT_EQ(boot.Boats().playerOnePos, 2);
  boot.Rules().isGame = false;
  boot.runtime.Tap(10, 300);
  boot.Frames(1);
  EXPECT_EQ(boot.Boats().playerOnePos, 2);
}

TEST(Boats, PassengersFillFromTheShoreEndAndAreRedrawnAfterAMove) {
  MatchBoot boot;
  boot.LoadMatch(1);
  Player& boats = boot.Boats();
  boats.AddPirateOnBoard("One");
  boats.AddPirateOnBoard("One");
  boats.AddPirateOnBoard("Two");
  EXPECT_EQ(Places(boats, 1), "1100");
  EXPECT_EQ(Places(boats, 4), "0001");
  EXPECT_TRUE(boats.GetIfBoatIsFree("Two"));
  boats.AddPirateOnBoard("Two");
  boats.AddPirateOnBoard("Two");
  boats.AddPirateOnBoard("Two");
  EXPECT_FALSE(boats.GetIfBoatIsFree("Two"));
  EXPECT_FALSE(boats.GetIfBoatIsFree("any other name"));  // any name but "One" is boat "Two"
  EXPECT_TRUE(boats.GetIfBoatIsFree("One"));
  MatrixManager::isDeathAnimation = true;  // no unloading on arrival during a death animation
  boot.runtime.Tap(10, 300);
  boot.Frames(1);
  MatrixManager::isDeathAnimation = false;
  EXPECT_EQ(Places(boats, 0), "1100");
  EXPECT_EQ(Places(boats, 1), "0000");
  EXPECT_EQ(Places(boats, 3), "1111");
  EXPECT_EQ(boats.onBoardOne, 2);
}

TEST(Boats, TheBasicBoatUnloadsOnePerTickAndCompactsTowardsTheShore) {
  MatchBoot boot;
  boot.LoadMatch(1);
  Player& boats = boot.Boats();
  for (int i = 0; i < 3; ++i) boats.AddPirateOnBoard("One");
  MatrixManager::isDeathAnimation = true;
  boot.runtime.Tap(10, 300);  // to the left shore without unloading
  boot.Frames(1);
  MatrixManager::isDeathAnimation = false;
  ASSERT_EQ(Places(boats, 0), "1110");
  const int coins = boot.Store().actualMoney;
  boot.ScriptPirate(3);
  boot.NextTick();  // unloads one, then shifts the rest to the shore end
  EXPECT_EQ(boats.onBoardOne, 2);
  EXPECT_EQ(Places(boats, 0), "1100");
  EXPECT_EQ(boot.Store().actualMoney, coins + boot.Rules().valueForPirate);
  boot.ScriptPirate(3);
  boot.NextTick();
  EXPECT_EQ(boats.onBoardOne, 1);
  EXPECT_EQ(Places(boats, 0), "1000");
}

TEST(Boats, TheUpgradedBoatHidesTheNewestPassengerAndNeverCompacts) {
  MatchBoot boot;
  boot.Store().GetPerksData(PerkType::BOAT).actualLevel = 2;
  boot.LoadMatch(1);
  Player& boats = boot.Boats();
  for (int i = 0; i < 3; ++i) boats.AddPirateOnBoard("One");
  MatrixManager::isDeathAnimation = true;
  boot.runtime.Tap(10, 300);
  boot.Frames(1);
  MatrixManager::isDeathAnimation = false;
  for (const char* expected : {"1100", "1000", "0000"}) {
    boot.ScriptPirate(3);
    boot.NextTick();
    EXPECT_EQ(Places(boats, 0), expected);
  }
  EXPECT_EQ(boats.onBoardOne, 0);
}

TEST(Boats, ArrivingAtTheShoreUnloadsAtOnce) {
  MatchBoot boot;
  boot.LoadMatch(1);
  Player& boats = boot.Boats();
  boats.AddPirateOnBoard("Two");
  const int remaining = boot.Rules().pirateRemaining;
  boot.runtime.Tap(1000, 300);
  boot.Frames(1);
  EXPECT_EQ(boats.onBoardTwo, 0);
  EXPECT_EQ(boot.Rules().pirateRemaining, remaining - 1);
}

TEST(Boats, ATapInTheFrameTheMatchSceneStartsIsIgnored) {
  MatchBoot boot;
  boot.Store().actualLevel = 1;
  boot.runtime.LoadScene("Game");
  boot.runtime.Tap(1000, 300);  // delivered before the boats have started
  boot.Frames(1);
  EXPECT_EQ(boot.Boats().playerOnePos, 1);
}
