/*
 * Loads the real match scene and checks the pictures its shark frames and boats end up with. The
 * shark test switches each frame to colour and back, then hides and shows it through its sprite
 * alone. The boat test sets the boat perk's level before each load, as the boats are dressed from
 * it when the scene starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/AnimationManager.h"
#include "match/SetSpriteMiniboat.h"
#include "match/SharkEnableColor.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using engine::SceneObject;

namespace {

// The shark's frames and the boats' pictures as the real match scene dresses them.
struct Dressing : ::testing::Test {
  testsupport::MatchBoot boot;

  std::vector<std::string> BoatPictures() const {
    std::vector<std::string> pictures;
    for (const auto* boat : boot.runtime.FindComponentInScene<SetSpriteMiniboat>()->boats) pictures.push_back(boat->Picture());
    return pictures;
  }
};

TEST_F(Dressing, ASharkFrameSwitchesBetweenItsScenePictureAndItsColourPictureAndHidesWithoutDeactivating) {
  boot.LoadMatch(1);
  const auto& frames = boot.runtime.FindComponentInScene<AnimationManager>()->shark;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    SharkEnableColor& frame = *frames[i];
    const std::string sepia = "shark_sepia_" + std::to_string(i);
    ASSERT_EQ(frame.spriteRenderer, frame.Object().FindComponent<engine::Sprite>());
    EXPECT_EQ(frame.sepiaSprite, sepia);
    // Colour comes first, so that the sepia check after it proves a real switch back and not the
    // picture left from the scene.
    frame.SetColore();
    EXPECT_EQ(frame.spriteRenderer->Picture(), "shark_color_" + std::to_string(i));
    frame.SetSeppia();
    EXPECT_EQ(frame.spriteRenderer->Picture(), sepia);

    frame.DisableSprite();
    EXPECT_FALSE(frame.IsShown());
    EXPECT_FALSE(frame.spriteRenderer->IsEnabled());
    EXPECT_TRUE(frame.Object().ActiveFlag());
    EXPECT_TRUE(frame.IsEnabled());
    frame.EnableSprite();
    EXPECT_TRUE(frame.IsShown());
  }
}

TEST_F(Dressing, TheBoatsTurnGoldAtTheSecondBoatLevelOnly) {
  struct Case {
    int boatLevel;
    std::vector<std::string> pictures;
  };
  const std::vector<std::string> plain{"boat_left", "boat_left", "boat_left", "boat_right", "boat_right", "boat_right"};
  // The parentheses ask for plain.size() copies, so level 2 expects boat_gold six times, with no
  // difference left between the left and right boats.
  for (const Case& c : {Case{1, plain}, Case{2, std::vector<std::string>(plain.size(), "boat_gold")}}) {
    SCOPED_TRACE("boat level " + std::to_string(c.boatLevel));
    boot.Store().GetPerksData(PerkType::BOAT).actualLevel = c.boatLevel;
    boot.LoadMatch(1);
    EXPECT_EQ(BoatPictures(), c.pictures);
  }
}

}  // namespace
