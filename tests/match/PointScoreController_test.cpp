#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/PointScoreController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// Coin popups made by the HUD of the real match scene, on 10 ms frames.
class CoinPopup : public ::testing::Test {
 protected:
  testsupport::MatchBoot boot;

  UImanager& Hud() const { return boot.Hud(); }
  void Frames(int frames) { boot.runtime.StepFrames(frames, 0.01f); }
};

struct Sample {
  float y;
  float scale;  // of the popup's size when made
  bool active;
};

}  // namespace

TEST_F(CoinPopup, IsCopiedUnderTheFolderAtTheWorldPointWithTheHudRotation) {
  boot.LoadMatch(1);
  Hud().Object().GetTransform().SetLocalRotation(30);
  Hud().CreateScore({1.5f, -2.0f, 7.0f}, 10);
  ASSERT_EQ(Hud().scoreFolder->ChildCount(), 1u);
  engine::SceneObject& popup = *Hud().scoreFolder->Child(0);
  EXPECT_TRUE(popup.ActiveFlag());
  const engine::Vector3 at = popup.GetTransform().Position();
  EXPECT_NEAR(at.x, 1.5f, 1e-5);
  EXPECT_NEAR(at.y, -2.0f, 1e-5);
  EXPECT_NEAR(at.z, 0.0f, 1e-5);
  EXPECT_NEAR(popup.GetTransform().Rotation(), 30.0f, 1e-4);
  EXPECT_EQ(popup.FindComponent<PointScoreController>()->scoreValue, 10);
}

TEST_F(CoinPopup, ShowsThePlusAndTheAmountWithInvariantGroupingWhateverTheCulture) {
  engine::Culture::SetCurrent(engine::Culture::Find("de-DE")->WithDotDecimalSeparator());
  boot.LoadMatch(1);
  const struct {
    int value;
    const char* shown;
  } cases[] = {{10, "+10"}, {999, "+999"}, {1000, "+1,000"}, {1234567, "+1,234,567"}};
  for (const auto& c : cases) Hud().CreateScore({0, 0}, c.value);
  Frames(1);
  ASSERT_EQ(Hud().scoreFolder->ChildCount(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const PointScoreController& popup = *Hud().scoreFolder->Child(i)->FindComponent<PointScoreController>();
    EXPECT_EQ(popup.scoreText->Text(), cases[i].shown) << cases[i].value;
  }
  boot.Store().actualMoney = 1000;
  Hud().RefreshMoney();
  EXPECT_EQ(Hud().money->Text(), "1.000");  // the balance, by contrast, follows the culture
}

TEST_F(CoinPopup, RisesHalfAUnitSwellsToTwiceItsSizeShrinksBackHidesWhereItStartedAndGoes) {
  boot.LoadMatch(1);
  Hud().CreateScore({0.25f, -2.0f}, 12);
  engine::SceneObject& popup = *Hud().scoreFolder->Child(0);
  const PointScoreController& controller = *popup.FindComponent<PointScoreController>();
  const float madeScale = popup.GetTransform().LocalScale().x;

  // One sample per 10 ms frame; sample k is the state after k frames of the popup's life.
  // Up to the frame before the shrink ends (at 0.85 s), after which the popup is gone.
  std::vector<Sample> samples;
  for (int frame = 1; frame <= 84; ++frame) {
    Frames(1);
    samples.push_back({popup.GetTransform().Position().y, popup.GetTransform().LocalScale().x / madeScale, popup.ActiveFlag()});
  }
  auto at = [&](int frames) { return samples[static_cast<std::size_t>(frames - 1)]; };

  EXPECT_NEAR(controller.posY, -2.0f, 1e-5);
  // Ease-out back overshoots the 0.5 rise before settling on it.
  const float highest = std::max_element(samples.begin(), samples.begin() + 50, [](auto& a, auto& b) { return a.y < b.y; })->y;
  EXPECT_GT(highest, -1.5f + 0.02f);
  EXPECT_GT(at(10).y, -2.0f + 0.2f);
  for (int f = 1; f <= 48; ++f) ASSERT_TRUE(at(f).active) << f;
  EXPECT_NEAR(at(49).y, -1.5f, 0.02f);

  // Hidden when the rise ends, then parked back at its starting height.
  EXPECT_FALSE(at(52).active);
  EXPECT_NEAR(at(53).y, -2.0f, 1e-4);
  EXPECT_NEAR(at(84).y, -2.0f, 1e-4);
  EXPECT_FALSE(at(84).active);

  // Twice the size after 0.25 s, then back over 0.6 s: half way down at 0.55 s, nearly home at 0.84 s.
  EXPECT_NEAR(at(12).scale, 1.0f + 12.0f / 25.0f, 0.05f);
  EXPECT_NEAR(at(25).scale, 2.0f, 0.05f);
  EXPECT_NEAR(at(55).scale, 1.5f, 0.05f);
  EXPECT_NEAR(at(84).scale, 1.0f, 0.02f);

  // Once the shrink has ended the popup is destroyed, so a long run holds no pile of hidden popups.
  Frames(6);
  EXPECT_EQ(Hud().scoreFolder->ChildCount(), 0u);
}
