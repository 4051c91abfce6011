#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/PowerupMatch.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tweener.h"

using namespace brinewick;
using powerupmatch::PowerupMatch;

namespace {

std::vector<std::string> SoundingEffects() {
  std::vector<std::string> names;
  for (const auto& shot : AudioManager::instance->sfxSource->OneShots()) names.push_back(shot.clip.name);
  return names;
}

struct Catching : ::testing::Test {
  PowerupMatch match;
};

}  // namespace

TEST_F(Catching, ADiamondPopsUpAThousandWhereItWasAndPaysAThousandCoins) {
  GameManager::instance->actualMoney = 12500;
  match.hud->RefreshMoney();
  const int caughtBefore = Stats::instance->powerupTaked;
  engine::SceneObject& diamond = match.controller->SpawnPowerup(1, PowerupMatch::DIAMOND, 3);
  diamond.GetTransform().SetPosition({-0.3f, -1.75f, 2});  // mid-move between two cells

  diamond.FindComponent<PowerupBehaviour>()->ActivatePowerup();

  ASSERT_EQ(match.hud->scoreFolder->ChildCount(), 1u);
  engine::SceneObject& popup = *match.hud->scoreFolder->Child(0);
  EXPECT_EQ(popup.GetTransform().Position(), (engine::Vector3{-0.3f, -1.75f, 0}));
  EXPECT_EQ(popup.FindComponent<PointScoreController>()->scoreValue, 1000);
  EXPECT_EQ(match.BonusSounds(), 1u);
  EXPECT_EQ(GameManager::instance->actualMoney, 13500);
  EXPECT_EQ(match.hud->money->Text(), engine::NumberFormat::Grouped(13500, engine::Culture::Current()));
  EXPECT_EQ(Stats::instance->powerupTaked, caughtBefore + 1);
  EXPECT_FALSE(diamond.ActiveFlag());
  EXPECT_TRUE(match.IsActive(PowerupMatch::DIAMOND));
  EXPECT_FALSE(match.IconShown());  // only the hourglass has an icon

  match.Frames(1);
  EXPECT_EQ(popup.FindComponent<PointScoreController>()->scoreText->Text(), "+1,000");
}

TEST_F(Catching, ASecondLifeWhileTheFirstIsStillActiveAddsNoLife) {
  match.rules->actualLife = 0;
  match.Catch(PowerupMatch::LIFE);
  ASSERT_EQ(match.rules->actualLife, 1);
  match.Frames(2);
  match.Catch(PowerupMatch::LIFE, 2);
  EXPECT_EQ(match.rules->actualLife, 1);
  EXPECT_EQ(match.Remaining(PowerupMatch::LIFE), 1.5f);
  EXPECT_EQ(match.BonusSounds(), 2u);
}

TEST(CatchingLife, ALifeComesBackOnlyUpToTheStartingLivesAndAlwaysSoundsTheBonus) {
  struct Case {
    int livesBefore;
    int livesAfter;
  };
  for (const Case c : {Case{1, 2}, Case{2, 2}}) {
    SCOPED_TRACE(c.livesBefore);
    PowerupMatch match;
    ASSERT_EQ(match.rules->maxLife, 2);
    match.rules->actualLife = c.livesBefore;
    for (int i = 0; i < 3; ++i) match.hud->lifes[i]->SetActive(i < c.livesBefore);
    AudioManager::instance->PlaySharkSFX();  // still sounding when the life lands

    match.Catch(PowerupMatch::LIFE);

    EXPECT_EQ(match.rules->actualLife, c.livesAfter);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(match.hud->lifes[i]->ActiveFlag(), i < c.livesAfter) << "icon " << i;
    EXPECT_EQ(match.BonusSounds(), 1u);
    EXPECT_EQ(SoundingEffects(), std::vector<std::string>{SoundClips::Effect(SFX::BONUS).name});
  }
}

TEST(DisabledPowerup, StopsItsOwnTweensAndNoOneElses) {
  struct Case {
    const char* how;
    void (*end)(PowerupMatch&, engine::SceneObject&);
  };
  const Case cases[] = {
      {"deactivated", [](PowerupMatch&, engine::SceneObject& o) { o.SetActive(false); }},
      {"destroyed", [](PowerupMatch& m, engine::SceneObject& o) { m.runtime.Destroy(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    PowerupMatch match;
    engine::SceneObject& powerup = match.controller->SpawnPowerup(0, PowerupMatch::LIFE, 1);
    engine::Handle<engine::SceneObject> own = engine::HandleOf(powerup);
    engine::SceneObject& other = match.runtime.CreateObject("Arrow");
    engine::Tweener::Scale(powerup, {1.5f, 1.5f, 1}, 1);
    engine::Tweener::MoveY(other, 2, 1);
    match.runtime.Step(0.25f);

    c.end(match, powerup);
    match.runtime.Step(0.25f);
    if (own) {
      EXPECT_FALSE(engine::Tweener::IsTweening(*own));
    }
    EXPECT_EQ(match.runtime.Tweens().Count(), 1);
    EXPECT_EQ(other.GetTransform().Position().y, 1);
    match.runtime.StepFrames(2, 0.25f);
    EXPECT_EQ(other.GetTransform().Position().y, 2);
    EXPECT_FALSE(engine::Tweener::IsTweening(other));
  }
}

TEST(DisabledPowerup, CaughtOrSteppingDownItLeavesTheCoinPopupsRising) {
  PowerupMatch match;
  engine::SceneObject& stepping = match.controller->SpawnPowerup(0, PowerupMatch::LIFE, 1);
  match.hud->CreateScore({1, 0, 0}, 10);  // a rescued pirate's coins
  match.runtime.Step(0.1f);
  engine::SceneObject& earlier = *match.hud->scoreFolder->Child(0);
  const float earlierY = earlier.GetTransform().Position().y;
  ASSERT_GT(earlierY, 0);

  engine::SceneObject& diamond = match.controller->SpawnPowerup(2, PowerupMatch::DIAMOND, 4);
  engine::Tweener::Scale(diamond, {1.5f, 1.5f, 1}, 1);
  diamond.FindComponent<PowerupBehaviour>()->ActivatePowerup();
  EXPECT_FALSE(engine::Tweener::IsTweening(diamond));
  match.runtime.Destroy(stepping);  // another power-up steps down in the same tick
  match.runtime.Step(0.1f);

  engine::SceneObject& diamondPopup = *match.hud->scoreFolder->Child(1);
  EXPECT_GT(earlier.GetTransform().Position().y, earlierY);
  EXPECT_GT(diamondPopup.GetTransform().Position().y, PowerupMatch::TEMPLATE_PLACE.y);

  match.runtime.StepFrames(8, 0.1f);  // both rises complete: the popups hide where they started
  EXPECT_FALSE(earlier.ActiveFlag());
  EXPECT_FALSE(diamondPopup.ActiveFlag());
  EXPECT_FLOAT_EQ(diamondPopup.GetTransform().Position().y, PowerupMatch::TEMPLATE_PLACE.y);
}
