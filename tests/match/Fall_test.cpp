/*
 * Checks when a falling figure starts to move, how far it gets and what a freeze does to it, for
 * pirates (Fall) and for power-ups (FallPowerup). Spawn lets the real grid place one figure and
 * then stops the match, and it must run before the other helpers, which use the figure and spawn
 * time it records. The tests then step the clock to just before and just after an expected moment
 * and compare positions. Freezes are made by setting the static MatrixManager::isDeathAnimation by
 * hand. Both kinds wait six sevenths of the base interval, but they recover from a freeze
 * differently.
 */
#include "match/Fall.h"

#include <gtest/gtest.h>

#include <string>

#include "match/FallPowerup.h"
#include "platform/scene/SceneObject.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using engine::SceneObject;
using engine::Vector3;

namespace {

// The step of all timed runs here, so a margin of 0.02 s in a test is two frames.
constexpr float FRAME = 0.01f;
constexpr int COLUMN = 1;

// A figure the grid of the real match scene spawns in its top row, on a level whose base tick interval
// is `clockTime`. The grid then stops ticking, so the figure stays where its own movement takes it.
struct Falling : ::testing::Test {
  testsupport::MatchBoot boot;
  SceneObject* figure = nullptr;
  Vector3 place;
  double spawnedAt = 0;

  // The interval is written to levels[0] before LoadMatch(1), which loads that level. The last
  // spawn draw is 5 because 0 would ask for a pair of pirates.
  void Spawn(bool pirate, float clockTime = 0.7f) {
    boot.Store().levels.at(0).clockSpeed = clockTime;
    boot.LoadMatch(1);
    boot.ScriptSpawn(COLUMN, pirate ? 199 : 0, 5);  // a = 0 draws a diamond
    boot.NextTick(FRAME);
    boot.Rules().isGame = false;
    figure = boot.Grid().matrix[0][COLUMN];
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(figure->Tag(), pirate ? "Pirate" : "Powerup");
    place = figure->GetTransform().Position();
    // Read after the spawning tick, so RunTo counts from the frame in which the figure appeared.
    spawnedAt = boot.SinceLoad();
  }
  // Runs until `seconds` after the spawn.
  void RunTo(double seconds) { boot.RunTo(spawnedAt + seconds, FRAME); }
  // Counts from the present moment, unlike RunTo, which counts from the spawn.
  void RunFor(double seconds) { boot.RunTo(boot.SinceLoad() + seconds, FRAME); }
  Fall& PirateFall() const { return *figure->FindComponent<Fall>(); }
  FallPowerup& PowerupFall() const { return *figure->FindComponent<FallPowerup>(); }
  Vector3 Position() const { return figure->GetTransform().Position(); }
  // Where the power-up's move ends: its target, one row lower.
  Vector3 OneRowDown() const { return PowerupFall().target->GetTransform().LocalPosition(); }
};

// ---- pirates -------------------------------------------------------------------------------------------

TEST_F(Falling, APirateSlidesDownAtSevenTenthsOfAUnitASecondFromSixSeventhsOfTheBaseInterval) {
  struct Case {
    float clockTime;
    float delay;
  };
  // Six sevenths of 0.7 is 0.6, and of 1.4 is 1.2. The slide speed checked below is the same for
  // both, so only the wait scales with the interval.
  for (const Case& c : {Case{0.7f, 0.6f}, Case{1.4f, 1.2f}}) {
    SCOPED_TRACE("clock " + std::to_string(c.clockTime));
    Spawn(true, c.clockTime);
    EXPECT_FLOAT_EQ(PirateFall().timer, c.delay);
    EXPECT_EQ(PirateFall().Ypos, place.y);
    RunTo(c.delay - 0.02);
    EXPECT_FALSE(PirateFall().shift);
    EXPECT_EQ(Position(), place);
    for (double at : {0.1, 0.3, 0.5}) {
      RunTo(c.delay + at);
      EXPECT_TRUE(PirateFall().shift);
      const Vector3 now = Position();
      // After 0.5 s of sliding the drop is 0.35. The tolerance is the distance covered in 0.025 s,
      // two and a half frames, as the start falls on a frame boundary.
      EXPECT_NEAR(now.y, place.y - 0.7 * at, 0.7 * 0.025) << "at " << at;
      EXPECT_EQ(now.x, place.x);
      EXPECT_EQ(now.z, place.z);
      EXPECT_EQ(PirateFall().Ypos, now.y);
    }
  }
}

TEST_F(Falling, TheDelayFollowsTheBaseIntervalOnEveryFrame) {
  Spawn(true);
  RunFor(0.1);
  boot.Rules().clockTime = 3.5f;
  // Two frames are enough for the new interval to show: 3.5 * 6 / 7 = 3.0, although the wait had
  // begun with 0.6.
  RunFor(0.02);
  EXPECT_FLOAT_EQ(PirateFall().timer, 3.0f);
}

TEST_F(Falling, APirateWhoseWaitEndsDuringAFreezeNeverSlides) {
  Spawn(true);
  RunTo(0.3);
  MatrixManager::isDeathAnimation = true;
  // The wait would end at 0.6, inside the freeze from 0.3 to 0.8. That start is lost for good: 1.2
  // s after the thaw the pirate still has not moved.
  RunTo(0.8);
  MatrixManager::isDeathAnimation = false;
  RunTo(2.0);
  EXPECT_FALSE(PirateFall().shift);
  EXPECT_EQ(Position(), place);
}

TEST_F(Falling, ASlidingPirateHoldsStillWhileTheMatchIsFrozenAndThenGoesOn) {
  Spawn(true);
  RunTo(0.8);
  MatrixManager::isDeathAnimation = true;
  // No frame runs between setting the flag and this reading, so it is the exact height at which
  // the slide must stop. The next check makes sure the slide had begun, about 0.2 s earlier.
  const float held = Position().y;
  EXPECT_LT(held, place.y);
  RunTo(2.0);
  EXPECT_EQ(Position().y, held);
  MatrixManager::isDeathAnimation = false;
  RunTo(2.5);
  // Only the 0.5 s since the thaw counts, a drop of 0.35. Time spent frozen is not caught up.
  EXPECT_NEAR(Position().y, held - 0.7 * 0.5, 0.7 * 0.025);
}

// The tutorial has no match rules; one of its pirates alone.
TEST(FallingInTheTutorial, ThePirateSlideSwitchesItselfOff) {
  testsupport::MatchBoot boot;
  const Vector3 place{-0.6f, 1.8f, 0.5f};
  boot.LoadTutorial([place](engine::Runtime& rt) {
    SceneObject& pirate = rt.CreateObject("Pirate");
    pirate.GetTransform().SetPosition(place);
    pirate.AddComponent<Fall>();
  });
  SceneObject& pirate = *boot.runtime.FindNamed("Pirate");
  // Already off once the load returns; the frames run afterwards confirm that the pirate stays
  // put.
  EXPECT_FALSE(pirate.FindComponent<Fall>()->IsEnabled());
  boot.RunTo(0.05, FRAME);
  EXPECT_EQ(pirate.GetTransform().Position(), place);
  EXPECT_FALSE(pirate.FindComponent<Fall>()->shift);
}

// ---- power-ups -----------------------------------------------------------------------------------------

TEST_F(Falling, APowerupMovesToItsTargetOverOneBaseIntervalAfterSixSevenths) {
  Spawn(false);
  EXPECT_FLOAT_EQ(PowerupFall().timer, 0.6f);
  RunTo(0.58);
  EXPECT_FALSE(PowerupFall().shift);
  EXPECT_EQ(Position(), place);
  // The move lasts 0.7 s, so 0.35 s into it the power-up is half a row down.
  RunTo(0.6 + 0.35);
  EXPECT_TRUE(PowerupFall().shift);
  EXPECT_NEAR(Position().y, place.y + OneRowDown().y / 2, 0.03);
  RunTo(0.6 + 0.7 + 0.03);
  const Vector3 end = Position();
  EXPECT_FLOAT_EQ(end.x, place.x);
  EXPECT_FLOAT_EQ(end.y, place.y + OneRowDown().y);
  EXPECT_FLOAT_EQ(end.z, place.z);
  // Where the next tick puts it: the cell one row lower.
  EXPECT_EQ(end, boot.Powerups().foldersRiga1[COLUMN]->GetTransform().Position());
}

TEST_F(Falling, APowerupFrozenDuringItsWaitStartsOneFreshWaitAndMoveAfterTheFreeze) {
  Spawn(false);
  RunTo(0.3);
  MatrixManager::isDeathAnimation = true;
  RunTo(1.5);
  EXPECT_TRUE(PowerupFall().isAnimating);
  EXPECT_FALSE(PowerupFall().shift);
  EXPECT_EQ(Position(), place);

  MatrixManager::isDeathAnimation = false;
  RunFor(0.02);
  EXPECT_FALSE(PowerupFall().isAnimating);
  // The 0.3 s waited before the freeze does not count. A resumed wait would end at 1.8, but the
  // power-up is still in place at 2.08 and starts at about 2.1.
  RunTo(1.5 + 0.58);
  EXPECT_EQ(Position(), place);
  RunTo(1.5 + 0.6 + 0.7 + 0.05);
  EXPECT_TRUE(PowerupFall().shift);
  EXPECT_FLOAT_EQ(Position().y, place.y + OneRowDown().y);
}

TEST_F(Falling, APowerupFrozenMidMoveHoldsStillAndThenMovesOnToWhereItsTargetIsThen) {
  Spawn(false);
  RunTo(0.95);
  MatrixManager::isDeathAnimation = true;
  // Gives the freeze two frames to take hold before the height is read, hence the wider tolerance
  // below.
  RunFor(0.02);
  const float held = Position().y;
  EXPECT_NEAR(held, place.y + OneRowDown().y / 2, 0.05);
  RunTo(2.0);
  EXPECT_EQ(Position().y, held);

  MatrixManager::isDeathAnimation = false;
  RunTo(2.0 + 0.58);
  EXPECT_EQ(Position().y, held);
  RunTo(2.0 + 0.6 + 0.7 + 0.05);
  // The second move covers a full row from the held height, not the half that was left, so the
  // power-up ends about one and a half rows below its spawn place.
  EXPECT_FLOAT_EQ(Position().y, held + OneRowDown().y);  // the marker travels with the object
}

TEST_F(Falling, ARecycledPowerupStartsAfreshEachTimeItIsEnabled) {
  Spawn(false);
  RunTo(1.0);
  ASSERT_TRUE(PowerupFall().shift);
  figure->SetActive(false);
  const Vector3 parked = place;
  // Put back while inactive, so that enabling it starts the new wait from the parked place.
  figure->GetTransform().SetPosition(parked);
  figure->SetActive(true);
  EXPECT_FALSE(PowerupFall().shift);
  // The interrupted move began at 0.6 and would have ended at 1.3. Being still parked at 1.58
  // shows that it did not carry on.
  RunTo(1.0 + 0.58);
  EXPECT_EQ(Position(), parked);  // the move from before is gone
  RunTo(1.0 + 0.6 + 0.7 + 0.05);
  EXPECT_FLOAT_EQ(Position().y, parked.y + OneRowDown().y);
}

}  // namespace
