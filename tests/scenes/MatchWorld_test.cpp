/*
 * Checks the drawn world of level 1: where the shark and the drowning pirate lie and in what order
 * they are drawn, when the jetties show, how a catch bounces a boat and how a lost life flashes.
 * The fixture loads the match afresh for each test. The tests call the boat and animation objects
 * directly, then read positions, flags and colours. The two timed effects are sampled partway and
 * again two frames past their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/AnimationManager.h"
#include "match/BoatBounce.h"
#include "match/SharkEnableColor.h"
#include "platform/render/TextureAtlas.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/MatchLayout.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using engine::SceneObject;
using L = MatchLayout;

namespace {

constexpr float FRAME = 1.0f / 60;

// The canvas an object is drawn with, or none for a world sprite.
const engine::Canvas* CanvasOf(const SceneObject& object) {
  // The search starts at the object itself and climbs, so with nested canvases the nearest one
  // decides.
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    if (const auto* canvas = at->FindComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

// Looks at direct children only and throws when the name is missing, so callers get a reference
// they need not test for null.
const SceneObject& Child(const SceneObject& parent, const std::string& name) {
  for (const auto& child : parent.Children()) {
    if (child->Name() == name) return *child;
  }
  throw std::runtime_error(parent.Name() + " has no " + name);
}

struct MatchWorld : ::testing::Test {
  testsupport::MatchBoot boot;

  void SetUp() override { boot.LoadMatch(1); }
  SceneObject& Find(const std::string& name) const { return *boot.runtime.FindNamed(name); }
  static float Y(const SceneObject* object) { return object->GetTransform().Position().y; }
  void Run(float seconds) {
    // Steps whole frames until the summed time reaches the wanted one, so it can run up to about a
    // frame long.
    for (float t = 0; t < seconds; t += FRAME) boot.runtime.Step(FRAME);
  }
};

TEST_F(MatchWorld, TheSharkAndTheDrowningPirateStayInTheWaterBetweenTheBeaches) {
  const std::optional<engine::TextureAtlas> atlas = engine::TextureAtlas::Load(BRINEWICK_ATLAS_DIR);
  ASSERT_TRUE(atlas);
  const AnimationManager& animations = *boot.runtime.FindComponentInScene<AnimationManager>();
  std::vector<const SceneObject*> figures(animations.manInSea.begin(), animations.manInSea.end());
  for (const SharkEnableColor* frame : animations.shark) figures.push_back(&frame->Object());
  for (const SceneObject* each : figures) {
    const SceneObject& figure = *each;
    SCOPED_TRACE(figure.Name());
    const engine::Sprite& sprite = *figure.FindComponent<engine::Sprite>();
    const engine::AtlasRegion* region = atlas->Find(sprite.Picture());
    ASSERT_TRUE(region);
    // The whole picture, at 100 pixels to the unit, between the sand's edges at its top and its bottom.
    const engine::Vector3 at = figure.GetTransform().Position();
    // Half of the width at 100 pixels to the unit is the width over 200: a picture 300 pixels wide
    // reaches 1.5 units to each side.
    const float halfWidth = region->sourceWidth / 200;
    const float halfHeight = region->sourceHeight / 200;
    // The water's half width depends on the height, so the picture is tested at both its top and
    // its bottom edge. The absolute x lets one comparison serve whichever beach is nearer.
    for (float y : {at.y + halfHeight, at.y - halfHeight}) {
      EXPECT_LE(std::abs(at.x) + halfWidth, L::WaterHalfWidth(y)) << "at y " << y;
    }
  }
}

TEST_F(MatchWorld, TheSharkAndTheDrowningPirateAreDrawnOverTheJoypadsLevelPlate) {
  // Canvases below 0 are drawn before the world's sprites, the others after them.
  const engine::Canvas* joypad = CanvasOf(Find("JoypadLevel"));
  ASSERT_TRUE(joypad);
  // The two bounds place the plate over the background's canvas and under the world's sprites. The
  // figures then only need to have no canvas above them to be drawn over it.
  EXPECT_LT(joypad->SortingOrder(), 0);
  EXPECT_GT(joypad->SortingOrder(), CanvasOf(Find("Sepia0"))->SortingOrder()) << "the plate is over the background";
  const AnimationManager& animations = *boot.runtime.FindComponentInScene<AnimationManager>();
  std::vector<const SceneObject*> figures(animations.manInSea.begin(), animations.manInSea.end());
  for (const SharkEnableColor* frame : animations.shark) figures.push_back(&frame->Object());
  for (const SceneObject* figure : figures) {
    EXPECT_TRUE(figure->FindComponent<engine::Sprite>()) << figure->Name();
    EXPECT_EQ(CanvasOf(*figure), nullptr) << figure->Name() << " is a world sprite, drawn after the plate";
  }
}

TEST_F(MatchWorld, AJettyShowsAtAShoreWhileABoatIsTiedUpThere) {
  // The steps share one match and build on each other, so their order matters. After the left tap,
  // the first right tap leaves both jetties hidden, and only the second one shows the right jetty.
  const struct {
    const char* tap;
    bool leftJetty;
    bool rightJetty;
  } steps[] = {{"none", false, false}, {"left", true, false}, {"right", false, false}, {"right", false, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.tap);
    const float width = static_cast<float>(boot.runtime.ScreenWidth());
    // One pixel in from either edge of the screen, so the touch falls clearly on the left or the
    // right side at any width.
    if (std::string(step.tap) != "none") boot.Boats().MovePlayerTouch(std::string(step.tap) == "left" ? 1 : width - 1);
    EXPECT_EQ(Child(*boot.Boats().playerBoats[0], "Jetty").ActiveInTree(), step.leftJetty);
    EXPECT_EQ(Child(*boot.Boats().playerBoats[5], "Jetty").ActiveInTree(), step.rightJetty);
  }
}

TEST_F(MatchWorld, ACatchBouncesItsBoatAndItsPassengersBackToRestWithinTheBounce) {
  for (const char* boat : {"One", "Two"}) {
    SCOPED_TRACE(boat);
    const bool one = std::string(boat) == "One";
    const Player& boats = boot.Boats();
    const SceneObject* hull = boats.playerBoats[one ? 1 : 4];
    const SceneObject* other = boats.playerBoats[one ? 4 : 1];
    const SceneObject* passenger = boats.manBoats[one ? 1 : 4][one ? 0 : 3];  // where the catch is shown
    // Heights are taken before the catch, because the checks compare movement from rest and then
    // the exact return to it.
    const float hullRest = Y(hull);
    const float otherRest = Y(other);
    const float passengerRest = Y(passenger);
    boot.Boats().AddPirateOnBoard(boat);
    // A quarter of the way in, the dip must exceed a third of the full depth: with a depth of 0.3
    // that is more than 0.1. This leaves room for the curve's shape and for frame rounding.
    Run(BoatBounce::SECONDS / 4);
    EXPECT_LT(Y(hull), hullRest - BoatBounce::DEPTH / 3) << "the boat dips under the catch";
    // Compared by how far each has moved, since a passenger need not rest at the same height as
    // the hull.
    EXPECT_FLOAT_EQ(Y(passenger) - passengerRest, Y(hull) - hullRest) << "its passengers ride with it";
    EXPECT_EQ(Y(other), otherRest) << "the other boat keeps still";
    // The other three quarters and two spare frames. The heights must then equal the resting ones
    // exactly, so that repeated catches cannot make a boat drift.
    Run(BoatBounce::SECONDS * 3 / 4 + 2 * FRAME);
    EXPECT_EQ(Y(hull), hullRest);
    EXPECT_EQ(Y(passenger), passengerRest);
  }
  // A zero offset at both ends means the boat does not jump when a bounce begins or finishes.
  EXPECT_EQ(BoatBounce::Offset(0), 0);
  EXPECT_EQ(BoatBounce::Offset(BoatBounce::SECONDS), 0);
}

TEST_F(MatchWorld, ALostLifeFlashesTheScreenOnceAndBrieflyThenPutsTheFlashAway) {
  AnimationManager& animations = *boot.runtime.FindComponentInScene<AnimationManager>();
  ASSERT_TRUE(animations.lossFlash);
  const SceneObject& layer = animations.lossFlash->Object();
  ASSERT_TRUE(CanvasOf(layer));
  EXPECT_GE(CanvasOf(layer)->SortingOrder(), 0) << "the flash is drawn over the world";
  EXPECT_FALSE(layer.ActiveFlag());
  // Called directly, so the flash is tested without a life having to be lost in play.
  animations.SharkDeathAnimation(1);
  Run(AnimationManager::LOSS_FLASH_SECONDS / 2);
  EXPECT_TRUE(layer.ActiveFlag());
  // At half time more than half of the peak must be left: a peak of 0.4 would need an alpha above
  // 0.2.
  EXPECT_GT(animations.lossFlash->GetColor().a, AnimationManager::LOSS_FLASH_ALPHA / 2);
  Run(AnimationManager::LOSS_FLASH_SECONDS / 2 + 2 * FRAME);
  EXPECT_EQ(animations.lossFlash->GetColor().a, 0);
  // An alpha of zero is not enough; the layer itself must be switched off again as well.
  EXPECT_FALSE(layer.ActiveFlag());
}

}  // namespace
