/*
 * Catches power-ups in a loaded match scene and checks what a catch changes: coins, lives, sounds,
 * active time, coin popups and running tweens. Most tests spawn one at a chosen place and activate
 * it with the match stopped, so nothing but the test moves the state on. They share the fixture's
 * scene and the global managers, whose counters keep growing, so several checks compare with a
 * value read beforehand. The last test instead lets the grid tick a diamond down into a boat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "match/PointScoreController.h"
#include "match/PowerupBehaviour.h"
#include "match/PowerupType.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/MatchLayout.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// These indexes pick the kind to spawn or catch and also address its entry in the powerups list.
constexpr int LIFE = KindIndex(PowerupType::LIFE);
constexpr int DIAMOND = KindIndex(PowerupType::DIAMOND);

// Lists the effects the sound source holds at this moment, in contrast to boot.Played, which is
// compared as a running count of plays.
std::vector<std::string> SoundingEffects() {
  std::vector<std::string> names;
  for (const auto& shot : AudioManager::instance->sfxSource->OneShots()) names.push_back(shot.clip.name);
  return names;
}

// Power-ups caught in the real match scene, whose grid never ticks: they are caught by hand.
struct Catching : ::testing::Test {
  testsupport::MatchBoot boot;

  // The match is loaded first because the flag belongs to the loaded scene's rules; loading again
  // brings back a running match, so a test that reloads must clear the flag again.
  Catching() {
    boot.LoadMatch(1);
    boot.Rules().isGame = false;
  }
  UImanager& Hud() const { return boot.Hud(); }
  LevelManager& Rules() const { return boot.Rules(); }
};

}  // namespace

TEST_F(Catching, ADiamondPopsUpAThousandWhereItWasAndPaysAThousandCoins) {
  GameManager::instance->actualMoney = 12500;
  Hud().RefreshMoney();
  const int caughtBefore = Stats::instance->powerupTaked;
  engine::SceneObject& diamond = boot.Powerups().SpawnPowerup(1, DIAMOND, 3);
  // The odd position lies off the cell centres, so a popup placed by cell instead of by the
  // object's own position would fail. The depth of 2 shows that the popup drops z to 0.
  diamond.GetTransform().SetPosition({-0.3f, -1.75f, 2});  // mid-move between two cells

  diamond.FindComponent<PowerupBehaviour>()->ActivatePowerup();

  ASSERT_EQ(Hud().scoreFolder->ChildCount(), 1u);
  engine::SceneObject& popup = *Hud().scoreFolder->Child(0);
  // Exact equality holds because no frame has run since the catch, so the popup has not begun to
  // rise.
  EXPECT_EQ(popup.GetTransform().Position(), (engine::Vector3{-0.3f, -1.75f, 0}));
  EXPECT_EQ(popup.FindComponent<PointScoreController>()->scoreValue, 1000);
  EXPECT_EQ(boot.Played(SFX::BONUS), 1u);
  EXPECT_EQ(GameManager::instance->actualMoney, 13500);
  EXPECT_EQ(Hud().money->Text(), engine::NumberFormat::Grouped(13500, engine::Culture::Current()));
  EXPECT_EQ(Stats::instance->powerupTaked, caughtBefore + 1);
  EXPECT_FALSE(diamond.ActiveFlag());
  EXPECT_NE(boot.Remaining(DIAMOND), -1);
  EXPECT_FALSE(Hud().powerupImage->Object().ActiveFlag());  // only the hourglass has an icon

  // The value is set by the catch itself, but the label is checked after a frame has given the
  // popup a chance to write it.
  boot.Frames(1);
  EXPECT_EQ(popup.FindComponent<PointScoreController>()->scoreText->Text(), "+1,000");
}

TEST_F(Catching, ASecondLifeCaughtWhileTheFirstIsStillActiveAddsNoLife) {
  // From two lives this goes down to none, and the first catch gives one back. The second catch
  // then has room for another life below the limit of two, so staying at one proves that the
  // active power-up blocks it, not the limit.
  Rules().RemoveLife();
  Rules().RemoveLife();
  boot.Catch(LIFE);
  ASSERT_EQ(Rules().actualLife, 1);
  boot.Frames(1);
  const float remaining = boot.Remaining(LIFE);
  ASSERT_GT(remaining, 0);
  boot.Catch(LIFE, 2);
  EXPECT_EQ(Rules().actualLife, 1);
  // No frame runs between the reading and the second catch, so the full duration is added to
  // exactly what was left.
  EXPECT_EQ(boot.Remaining(LIFE), remaining + boot.Powerups().powerups[LIFE].duration);
  EXPECT_EQ(boot.Played(SFX::BONUS), 2u);
}

TEST_F(Catching, ALifeComesBackOnlyUpToTheStartingLivesAndAlwaysSoundsTheBonus) {
  struct Case {
    int livesBefore;
    int livesAfter;
  };
  // One life grows to two; two lives stay at two because that is already the limit.
  for (const Case c : {Case{1, 2}, Case{2, 2}}) {
    SCOPED_TRACE(c.livesBefore);
    // Each case needs a fresh match with full lives, which are then removed down to the wanted
    // number.
    boot.LoadMatch(1);
    Rules().isGame = false;
    ASSERT_EQ(Rules().maxLife, 2);
    while (Rules().actualLife > c.livesBefore) Rules().RemoveLife();
    // The count carries over from the previous case, so the catch is measured as a difference of
    // one.
    const std::uint64_t bonusBefore = boot.Played(SFX::BONUS);
    AudioManager::instance->PlaySharkSFX();  // still sounding when the life lands

    boot.Catch(LIFE);

    EXPECT_EQ(Rules().actualLife, c.livesAfter);
    for (std::size_t i = 0; i < Hud().lifes.size(); ++i) {
      EXPECT_EQ(Hud().lifes[i]->ActiveFlag(), static_cast<int>(i) < c.livesAfter) << "icon " << i;
    }
    EXPECT_EQ(boot.Played(SFX::BONUS), bonusBefore + 1);
    // The list must hold the bonus alone: the shark effect started just before the catch has to be
    // gone from the source.
    EXPECT_EQ(SoundingEffects(), std::vector<std::string>{SoundClips::Effect(SFX::BONUS).name});
  }
}

TEST_F(Catching, ADisabledPowerupStopsItsOwnTweensAndNoOneElses) {
  struct Case {
    const char* how;
    void (*end)(engine::Runtime&, engine::SceneObject&);
  };
  const Case cases[] = {
      {"deactivated", [](engine::Runtime&, engine::SceneObject& o) { o.SetActive(false); }},
      {"destroyed", [](engine::Runtime& rt, engine::SceneObject& o) { rt.Destroy(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    engine::SceneObject& powerup = boot.Powerups().SpawnPowerup(0, LIFE, 1);
    // A handle turns false once its object is gone, so the destroyed case can skip the question
    // that needs a live object.
    engine::Handle<engine::SceneObject> own = engine::HandleOf(powerup);
    engine::SceneObject& other = boot.runtime.CreateObject("Arrow");
    // The tween is kept by its own identifier so that it can be looked up even after the object
    // has been destroyed.
    const auto ownTween = engine::Tweener::Scale(powerup, {1.5f, 1.5f, 1}, 1);
    engine::Tweener::MoveY(other, 2, 1);
    boot.runtime.Step(0.25f);

    c.end(boot.runtime, powerup);
    boot.runtime.Step(0.25f);
    if (own) {
      EXPECT_FALSE(engine::Tweener::IsTweening(*own));
    }
    // Cancel returns false when it finds no such tween, which proves the removal in both cases.
    EXPECT_FALSE(boot.runtime.Tweens().Cancel(ownTween)) << "the power-up's tween is still in the list";
    // Two steps of 0.25 s are half of the one-second move from 0 to 2, so the height is 1; two
    // more steps complete it.
    EXPECT_EQ(other.GetTransform().Position().y, 1);
    boot.runtime.StepFrames(2, 0.25f);
    EXPECT_EQ(other.GetTransform().Position().y, 2);
    EXPECT_FALSE(engine::Tweener::IsTweening(other));
  }
}

TEST_F(Catching, CaughtOrSteppingDownAPowerupLeavesTheCoinPopupsRising) {
  engine::SceneObject& stepping = boot.Powerups().SpawnPowerup(0, LIFE, 1);
  Hud().CreateScore({1, 0, 0}, 10);  // a rescued pirate's coins
  // This gives the first popup a head start of 0.1 s, so the two popups are at different points of
  // their rise when the diamond is caught.
  boot.runtime.Step(0.1f);
  engine::SceneObject& earlier = *Hud().scoreFolder->Child(0);
  const float earlierY = earlier.GetTransform().Position().y;
  ASSERT_GT(earlierY, 0);

  engine::SceneObject& diamond = boot.Powerups().SpawnPowerup(2, DIAMOND, 4);
  const float caughtAtY = diamond.GetTransform().Position().y;
  engine::Tweener::Scale(diamond, {1.5f, 1.5f, 1}, 1);
  diamond.FindComponent<PowerupBehaviour>()->ActivatePowerup();
  // The catch must stop the diamond's own scaling while the popup tweens go on.
  EXPECT_FALSE(engine::Tweener::IsTweening(diamond));
  boot.runtime.Destroy(stepping);  // another power-up steps down in the same tick
  boot.runtime.Step(0.1f);

  engine::SceneObject& diamondPopup = *Hud().scoreFolder->Child(1);
  EXPECT_GT(earlier.GetTransform().Position().y, earlierY);
  EXPECT_GT(diamondPopup.GetTransform().Position().y, caughtAtY);

  const auto earlierPopup = engine::HandleOf(earlier);
  const auto diamondOne = engine::HandleOf(diamondPopup);
  // The popups are now 0.7 s and 0.6 s old: past the half-second rise, but before the shrink ends
  // at 0.85 s, so they are hidden and still exist.
  boot.runtime.StepFrames(5, 0.1f);  // both rises complete: the popups hide where they started
  ASSERT_TRUE(earlierPopup && diamondOne);
  EXPECT_FALSE(earlier.ActiveFlag());
  EXPECT_FALSE(diamondPopup.ActiveFlag());
  EXPECT_FLOAT_EQ(diamondPopup.GetTransform().Position().y, caughtAtY);
  // At 1.0 s and 0.9 s both shrinks are over, so both handles must be empty.
  boot.runtime.StepFrames(3, 0.1f);  // and go once they have shrunk back
  EXPECT_FALSE(earlierPopup);
  EXPECT_FALSE(diamondOne);
}

// A diamond that falls the whole grid and lands in a boat: its "+1,000" rises from the cell where it was
// caught, in whichever column that is.
TEST(DiamondPopup, RisesWhereTheGridCaughtTheDiamond) {
  struct Case {
    int column;
    char move;  // a tap that puts a boat over the column first: 'L', 'R' or none
  };
  // With no tap the boats wait under columns 0 and 3. A tap on the right brings one under column
  // 1, and a tap on the left brings one under column 2.
  for (const Case& c : {Case{0, 0}, Case{1, 'R'}, Case{2, 'L'}, Case{3, 0}}) {
    SCOPED_TRACE(c.column);
    testsupport::MatchBoot boot;
    boot.LoadMatch(1);
    if (c.move) boot.runtime.Tap(c.move == 'L' ? 100.0f : 980.0f, 300);
    boot.ScriptSpawn(c.column, 0, 5);  // a = 0: a diamond at the top of the column
    boot.NextTick();
    ASSERT_EQ(boot.Cells()[0][static_cast<std::size_t>(c.column)], 'D');
    // One tick for each row below the top takes the diamond to row ROWS - 1, where the boat
    // catches it.
    for (int row = 1; row < MatrixManager::ROWS; ++row) {
      boot.ScriptSpawn(c.column == 0 ? 3 : 0, 199, 5);  // pirates elsewhere, never in its way
      boot.NextTick();
    }
    const engine::SceneObject* popup = nullptr;
    for (std::size_t i = 0; i < boot.Hud().scoreFolder->ChildCount(); ++i) {
      engine::SceneObject* child = boot.Hud().scoreFolder->Child(i);
      // Rescued pirates can add popups to the same folder, so the diamond's is found by its value
      // instead of its place in the list.
      if (child->FindComponent<PointScoreController>()->scoreValue == 1000) popup = child;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->GetTransform().Position().x, MatchLayout::COLUMN_X[static_cast<std::size_t>(c.column)]);
    EXPECT_FLOAT_EQ(popup->GetTransform().Position().y, MatchLayout::ROW_Y[MatrixManager::ROWS - 1]);  // not risen yet
  }
}
