#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/RulesRun.h"
#include "match/SetSpriteMiniboat.h"
#include "match/SharkEnableColor.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/SpriteRenderer.h"

using namespace brinewick;
using engine::SceneObject;

namespace {

void BuildDressing(engine::Runtime& rt) {
  SceneObject& frame = rt.CreateObject("Shark");
  frame.AddComponent<engine::SpriteRenderer>("shark_sepia");
  frame.AddComponent<SharkEnableColor>("shark_colour");

  SceneObject& boats = rt.CreateObject("Boats");
  auto& gold = boats.AddComponent<SetSpriteMiniboat>();
  gold.goldBoat = "boat_gold";
  for (const char* picture : {"boat_left", "boat_left", "boat_right"}) {
    gold.boats.push_back(&rt.CreateObject(picture, &boats).AddComponent<engine::SpriteRenderer>(picture));
  }
}

struct Dressing : ::testing::Test {
  matchtest::RulesRun run;

  SharkEnableColor& Shark() const { return *run.runtime.FindNamed("Shark")->FindComponent<SharkEnableColor>(); }
  std::vector<std::string> BoatPictures() const {
    std::vector<std::string> pictures;
    for (const auto* boat : run.runtime.FindComponentInScene<SetSpriteMiniboat>()->boats) pictures.push_back(boat->Picture());
    return pictures;
  }
};

TEST_F(Dressing, ASharkFrameSwitchesBetweenItsScenePictureAndItsColourPictureAndHidesWithoutDeactivating) {
  run.LoadLevel(1, BuildDressing);
  SharkEnableColor& frame = Shark();
  ASSERT_EQ(frame.spriteRenderer, frame.Object().FindComponent<engine::SpriteRenderer>());
  EXPECT_EQ(frame.sepiaSprite, "shark_sepia");
  frame.SetColore();
  EXPECT_EQ(frame.spriteRenderer->Picture(), "shark_colour");
  frame.SetSeppia();
  EXPECT_EQ(frame.spriteRenderer->Picture(), "shark_sepia");

  frame.DisableSprite();
  EXPECT_FALSE(frame.IsShown());
  EXPECT_FALSE(frame.spriteRenderer->IsEnabled());
  EXPECT_TRUE(frame.Object().ActiveFlag());
  EXPECT_TRUE(frame.IsEnabled());
  frame.EnableSprite();
  EXPECT_TRUE(frame.IsShown());
}

TEST_F(Dressing, TheBoatsTurnGoldAtTheSecondBoatLevelOnly) {
  struct Case {
    int boatLevel;
    std::vector<std::string> pictures;
  };
  for (const Case& c : {Case{1, {"boat_left", "boat_left", "boat_right"}},
                        Case{2, {"boat_gold", "boat_gold", "boat_gold"}}}) {
    SCOPED_TRACE("boat level " + std::to_string(c.boatLevel));
    run.PerkOf(PerkType::BOAT).actualLevel = c.boatLevel;
    run.LoadLevel(1, BuildDressing);
    EXPECT_EQ(BoatPictures(), c.pictures);
  }
}

}  // namespace
