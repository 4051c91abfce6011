#include "match/Fall.h"

#include <gtest/gtest.h>

#include <string>

#include "match/FallPowerup.h"
#include "match/RulesRun.h"
#include "platform/scene/SceneObject.h"

using namespace brinewick;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr Vector3 PIRATE_PLACE{-0.6f, 1.8f, 0.5f};
constexpr Vector3 POWERUP_PLACE{0.6f, 3.0f, 0.25f};
constexpr Vector3 ONE_ROW_DOWN{0, -1.2f, 0};

void BuildFalling(engine::Runtime& rt, bool withPowerup) {
  SceneObject& folder = rt.CreateObject("Grid");
  SceneObject& pirate = rt.CreateObject("Pirate", &folder);
  pirate.GetTransform().SetPosition(PIRATE_PLACE);
  pirate.AddComponent<Fall>();
  if (!withPowerup) return;

  SceneObject& powerup = rt.CreateObject("Powerup", &folder);
  powerup.GetTransform().SetPosition(POWERUP_PLACE);
  SceneObject& target = rt.CreateObject("Target", &powerup);
  target.GetTransform().SetLocalPosition(ONE_ROW_DOWN);
  powerup.AddComponent<FallPowerup>().target = &target;
}

// A level whose base tick interval is `clockTime`; the figures are created with the scene.
struct Falling : ::testing::Test {
  matchtest::RulesRun run;

  void Load(float clockTime = 0.7f, const std::string& scene = "Game") {
    run.Store().levels.at(0).clockSpeed = clockTime;
    run.Store().actualLevel = 1;
    // The tutorial's own power-ups do not move this way: its scene has no match rules to time them by.
    const bool withPowerup = scene != "Tutorial";
    run.Load(scene, [withPowerup](engine::Runtime& rt) { BuildFalling(rt, withPowerup); });
  }
  SceneObject& Pirate() const { return *run.runtime.FindNamed("Pirate"); }
  SceneObject& PowerupObject() const { return *run.runtime.FindNamed("Powerup"); }
  Fall& PirateFall() const { return *Pirate().FindComponent<Fall>(); }
  FallPowerup& PowerupFall() const { return *PowerupObject().FindComponent<FallPowerup>(); }
  Vector3 PiratePosition() const { return Pirate().GetTransform().Position(); }
  Vector3 PowerupPosition() const { return PowerupObject().GetTransform().Position(); }
};

// ---- pirates -------------------------------------------------------------------------------------------

TEST_F(Falling, APirateSlidesDownAtSevenTenthsOfAUnitASecondFromSixSeventhsOfTheBaseInterval) {
  struct Case {
    float clockTime;
    float delay;
  };
  for (const Case& c : {Case{0.7f, 0.6f}, Case{1.4f, 1.2f}}) {
    SCOPED_TRACE("clock " + std::to_string(c.clockTime));
    Load(c.clockTime);
    EXPECT_FLOAT_EQ(PirateFall().timer, c.delay);
    EXPECT_EQ(PirateFall().Ypos, PIRATE_PLACE.y);
    run.RunTo(c.delay - 0.02);
    EXPECT_FALSE(PirateFall().shift);
    EXPECT_EQ(PiratePosition(), PIRATE_PLACE);
    for (double at : {0.1, 0.3, 0.5}) {
      run.RunTo(c.delay + at);
      EXPECT_TRUE(PirateFall().shift);
      const Vector3 now = PiratePosition();
      EXPECT_NEAR(now.y, PIRATE_PLACE.y - 0.7 * at, 0.7 * 0.025) << "at " << at;
      EXPECT_EQ(now.x, PIRATE_PLACE.x);
      EXPECT_EQ(now.z, PIRATE_PLACE.z);
      EXPECT_EQ(PirateFall().Ypos, now.y);
    }
  }
}

TEST_F(Falling, TheDelayFollowsTheBaseIntervalOnEveryFrame) {
  Load(0.7f);
  run.RunFor(0.1);
  run.Rules().clockTime = 3.5f;
  run.RunFor(0.02);
  EXPECT_FLOAT_EQ(PirateFall().timer, 3.0f);
}

TEST_F(Falling, APirateWhoseWaitEndsDuringAFreezeNeverSlides) {
  Load(0.7f);
  run.RunTo(0.3);
  MatrixManager::isDeathAnimation = true;
  run.RunTo(0.8);
  MatrixManager::isDeathAnimation = false;
  run.RunTo(2.0);
  EXPECT_FALSE(PirateFall().shift);
  EXPECT_EQ(PiratePosition(), PIRATE_PLACE);
}

TEST_F(Falling, ASlidingPirateHoldsStillWhileTheMatchIsFrozenAndThenGoesOn) {
  Load(0.7f);
  run.RunTo(0.8);
  MatrixManager::isDeathAnimation = true;
  const float held = PiratePosition().y;
  EXPECT_LT(held, PIRATE_PLACE.y);
  run.RunTo(2.0);
  EXPECT_EQ(PiratePosition().y, held);
  MatrixManager::isDeathAnimation = false;
  run.RunTo(2.5);
  EXPECT_NEAR(PiratePosition().y, held - 0.7 * 0.5, 0.7 * 0.025);
}

TEST_F(Falling, InTheTutorialThePirateSlideSwitchesItselfOff) {
  Load(0.7f, "Tutorial");  // the tutorial has no match rules at all
  EXPECT_FALSE(PirateFall().IsEnabled());
  run.RunTo(0.05);
  EXPECT_EQ(PiratePosition(), PIRATE_PLACE);
  EXPECT_FALSE(PirateFall().shift);
}

// ---- power-ups -----------------------------------------------------------------------------------------

TEST_F(Falling, APowerupMovesToItsTargetOverOneBaseIntervalAfterSixSevenths) {
  Load(0.7f);
  EXPECT_FLOAT_EQ(PowerupFall().timer, 0.6f);
  run.RunTo(0.58);
  EXPECT_FALSE(PowerupFall().shift);
  EXPECT_EQ(PowerupPosition(), POWERUP_PLACE);
  run.RunTo(0.6 + 0.35);
  EXPECT_TRUE(PowerupFall().shift);
  EXPECT_NEAR(PowerupPosition().y, POWERUP_PLACE.y + ONE_ROW_DOWN.y / 2, 0.03);
  run.RunTo(0.6 + 0.7 + 0.03);
  const Vector3 end = PowerupPosition();
  EXPECT_FLOAT_EQ(end.x, POWERUP_PLACE.x);
  EXPECT_FLOAT_EQ(end.y, POWERUP_PLACE.y + ONE_ROW_DOWN.y);
  EXPECT_FLOAT_EQ(end.z, POWERUP_PLACE.z);
}

TEST_F(Falling, APowerupFrozenDuringItsWaitStartsOneFreshWaitAndMoveAfterTheFreeze) {
  Load(0.7f);
  run.RunTo(0.3);
  MatrixManager::isDeathAnimation = true;
  run.RunTo(1.5);
  EXPECT_TRUE(PowerupFall().isAnimating);
  EXPECT_FALSE(PowerupFall().shift);
  EXPECT_EQ(PowerupPosition(), POWERUP_PLACE);

  MatrixManager::isDeathAnimation = false;
  run.RunFor(0.02);
  EXPECT_FALSE(PowerupFall().isAnimating);
  run.RunTo(1.5 + 0.58);
  EXPECT_EQ(PowerupPosition(), POWERUP_PLACE);
  run.RunTo(1.5 + 0.6 + 0.7 + 0.05);
  EXPECT_TRUE(PowerupFall().shift);
  EXPECT_FLOAT_EQ(PowerupPosition().y, POWERUP_PLACE.y + ONE_ROW_DOWN.y);
}

TEST_F(Falling, APowerupFrozenMidMoveHoldsStillAndThenMovesOnToWhereItsTargetIsThen) {
  Load(0.7f);
  run.RunTo(0.95);
  MatrixManager::isDeathAnimation = true;
  run.RunFor(0.02);
  const float held = PowerupPosition().y;
  EXPECT_NEAR(held, POWERUP_PLACE.y + ONE_ROW_DOWN.y / 2, 0.05);
  run.RunTo(2.0);
  EXPECT_EQ(PowerupPosition().y, held);

  MatrixManager::isDeathAnimation = false;
  run.RunTo(2.0 + 0.58);
  EXPECT_EQ(PowerupPosition().y, held);
  run.RunTo(2.0 + 0.6 + 0.7 + 0.05);
  EXPECT_FLOAT_EQ(PowerupPosition().y, held + ONE_ROW_DOWN.y);  // the marker travels with the object
}

TEST_F(Falling, ARecycledPowerupStartsAfreshEachTimeItIsEnabled) {
  Load(0.7f);
  run.RunTo(1.0);
  ASSERT_TRUE(PowerupFall().shift);
  SceneObject& powerup = PowerupObject();  // searches do not see it while it is inactive
  powerup.SetActive(false);
  const Vector3 parked{0.6f, 3.0f, 0};
  powerup.GetTransform().SetPosition(parked);
  powerup.SetActive(true);
  EXPECT_FALSE(PowerupFall().shift);
  run.RunTo(1.0 + 0.58);
  EXPECT_EQ(PowerupPosition(), parked);  // the move from before is gone
  run.RunTo(1.0 + 0.6 + 0.7 + 0.05);
  EXPECT_FLOAT_EQ(PowerupPosition().y, parked.y + ONE_ROW_DOWN.y);
}

}  // namespace
