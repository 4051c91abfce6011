/*
 * Checks which pair of background pictures a level gets, and how the screen picture and the
 * direction arrows fade once the level has begun. The level-to-picture rule is a static function
 * and is tried without a scene. The other cases go through `Load`, which stores the level where
 * the chosen scene looks for it, and then read the `BackgroundHandler` of that scene at set times
 * since the load. The tutorial gets a background built by hand, with the same lists, arrows and
 * rings to work on.
 */
#include "match/BackgroundHandler.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using engine::SceneObject;

namespace {

// The two tints differ in every colour channel, so the final colour tells which arrow it came
// from. Alpha 0 makes both arrows start out invisible.
constexpr engine::Color RIGHT_ARROW_TINT{0.9f, 0.8f, 0.1f, 0};
constexpr engine::Color LEFT_ARROW_TINT{0.2f, 0.3f, 0.4f, 0};

// The tutorial's background alone.
void BuildTutorialBackground(engine::Runtime& rt) {
  SceneObject& root = rt.CreateObject("Background");
  auto& background = root.AddComponent<BackgroundHandler>();
  for (int i = 0; i < BackgroundHandler::BACKGROUNDS; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    SceneObject& sepia = rt.CreateObject("Sepia" + std::to_string(i), &root);
    sepia.AddComponent<engine::Image>("sepia_" + std::to_string(i));
    // Every picture starts inactive, so one found active after the load was switched on by the
    // handler.
    sepia.SetActive(false);
    background.sepiaBackground[slot] = &sepia;
    SceneObject& screen = rt.CreateObject("Screen" + std::to_string(i), &root);
    screen.AddComponent<engine::Image>("screen_" + std::to_string(i));
    screen.SetActive(false);
    background.screenBackground[slot] = &screen;
  }
  background.rightArrow = &rt.CreateObject("RightArrow").AddComponent<engine::Sprite>("arrow");
  background.leftArrow = &rt.CreateObject("LeftArrow").AddComponent<engine::Sprite>("arrow");
  for (const char* ring : {"LeftRing", "RightRing"}) {
    // The handler gets the rings as a plain list, not tied to a particular arrow, which works
    // because all of them follow one alpha.
    background.arrowRings.push_back(&rt.CreateObject(ring).AddComponent<engine::Sprite>("ring"));
  }
}

struct Backgrounds : ::testing::Test {
  static constexpr float FRAME = 0.01f;

  testsupport::MatchBoot boot;

  // Level `levelNumber`, or the Mystery or the tutorial at it.
  void Load(const std::string& scene, int levelNumber) {
    boot.Store().mysteryLevel.num = levelNumber;
    if (scene == "Game") {
      boot.LoadMatch(levelNumber);
    } else if (scene == "Mystery") {
      boot.LoadMystery();
    } else {
      // Stored although the tutorial is expected to ignore it: with level 7 saved it still shows
      // picture 0, where level 7 of the game would show picture 4.
      boot.Store().actualLevel = levelNumber;
      boot.LoadTutorial(BuildTutorialBackground);
    }
  }
  void RunTo(double seconds) { boot.RunTo(seconds, FRAME); }
  BackgroundHandler& Handler() const { return *boot.runtime.FindComponentInScene<BackgroundHandler>(); }
  static std::vector<int> Active(const std::array<SceneObject*, BackgroundHandler::BACKGROUNDS>& list) {
    std::vector<int> active;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]->ActiveFlag()) active.push_back(static_cast<int>(i));
    }
    return active;
  }
  // Reads the right arrow alone; the left one is compared with it through the colours at the end
  // of the blinking.
  float ArrowAlpha() const { return Handler().rightArrow->GetColor().a; }
};

TEST(BackgroundIndex, LevelsOneToTenHaveTheirPicturesAndEveryOtherNumberTheLastOne) {
  // Levels 4 and 5 reuse pictures 0 and 1, so from level 6 on the index is the level minus 3: 6
  // gives 3 and 10 gives 7. Numbers below 1 or above 10 fall back to 8.
  const std::vector<int> expected = {8, 8, 0, 1, 2, 0, 1, 3, 4, 5, 6, 7, 8, 8};
  std::vector<int> actual;
  for (int level : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 29}) actual.push_back(BackgroundHandler::IndexForLevel(level));
  EXPECT_EQ(actual, expected);
}

TEST_F(Backgrounds, TheSceneShowsThePairOfItsLevelAndKeepsTheLevelNumberOnlyForLevelsOneToTen) {
  struct Case {
    const char* scene;
    int levelNumber;
    int index;
    int levelValue;
  };
  // A Mystery level within one to ten is treated like a numbered one: 3 gives picture 2 and keeps
  // its number. With 11 or 0 the picture is 8 and the kept number 0.
  for (const Case& c : {Case{"Game", 1, 0, 1}, Case{"Game", 4, 0, 4}, Case{"Game", 5, 1, 5}, Case{"Game", 10, 7, 10},
                        Case{"Mystery", 11, 8, 0}, Case{"Mystery", 0, 8, 0}, Case{"Mystery", 3, 2, 3},
                        Case{"Tutorial", 7, 0, 0}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.levelNumber));
    Load(c.scene, c.levelNumber);
    EXPECT_EQ(Active(Handler().screenBackground), std::vector<int>{c.index});
    EXPECT_EQ(Active(Handler().sepiaBackground), std::vector<int>{c.index});
    // This is the image that fades later, so it has to belong to the screen picture that is
    // showing, not to its sepia partner.
    EXPECT_EQ(Handler().actualScreenImg,
              Handler().screenBackground[static_cast<std::size_t>(c.index)]->FindComponent<engine::Image>());
    EXPECT_EQ(Handler().levelValue, c.levelValue);
  }
}

TEST_F(Backgrounds, ThePictureFadesAfterTheIntroAndTheArrowsBlinkFourTimes) {
  struct Case {
    const char* scene;
    int levelNumber;
    float finalAlpha;
  };
  // From level 3 on the arrows fade out after their last rise; below, and where no number applies, they stay.
  for (const Case& c : {Case{"Game", 3, 0}, Case{"Game", 2, 1}, Case{"Game", 1, 1}, Case{"Mystery", 11, 1},
                        Case{"Tutorial", 0, 1}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.levelNumber));
    Load(c.scene, c.levelNumber);
    const engine::Image& picture = *Handler().actualScreenImg;
    // Tinted apart, to see which tint the blinks carry.
    Handler().rightArrow->SetColor(RIGHT_ARROW_TINT);
    Handler().leftArrow->SetColor(LEFT_ARROW_TINT);

    // The picture is still opaque at 1.78 s, about half gone at 2.25 s and fully gone by 2.8 s.
    // The arrows stay invisible until at least 2.65 s, so they come in as it disappears.
    RunTo(1.78);
    EXPECT_EQ(picture.GetColor().a, 1.0f);
    RunTo(2.25);
    EXPECT_NEAR(picture.GetColor().a, 0.5f, 0.05f);
    RunTo(2.65);
    EXPECT_EQ(ArrowAlpha(), 0.0f);
    RunTo(2.8);
    EXPECT_EQ(picture.GetColor().a, 0.0f);
    // The sepia picture stays active after the screen picture has faded out, so a background
    // remains.
    EXPECT_EQ(Active(Handler().sepiaBackground).size(), 1u);

    // Peaks and troughs of the blinks; each leg starts a frame after the last, so allow a little lag.
    struct Sample {
      double at;
      float alpha;
    };
    // Without this an empty ring list would let the loop below pass having compared nothing.
    ASSERT_EQ(Handler().arrowRings.size(), 2u);
    // The rings round the arrows fade with them, never showing without their arrow.
    const auto expectRingsFollow = [&](double at) {
      for (const engine::Sprite* ring : Handler().arrowRings) EXPECT_EQ(ring->GetColor().a, ArrowAlpha()) << "at " << at;
    };
    expectRingsFollow(2.8);
    // Four peaks, at 3.72, 5.72, 7.72 and 9.72 s, with dips to 0.3 between them. The last sample
    // is halfway to the final alpha: (1 + 0) / 2 = 0.5 when the arrows fade out on level 3, (1 +
    // 1) / 2 = 1 when they stay.
    for (const Sample& s : {Sample{3.2, 0.5f}, Sample{3.72, 1}, Sample{4.72, 0.3f}, Sample{5.72, 1}, Sample{6.72, 0.3f},
                            Sample{7.72, 1}, Sample{8.72, 0.3f}, Sample{9.72, 1}, Sample{10.2, (1 + c.finalAlpha) / 2}}) {
      RunTo(s.at);
      EXPECT_NEAR(ArrowAlpha(), s.alpha, 0.1f) << "at " << s.at;
      expectRingsFollow(s.at);
    }
    RunTo(10.9);
    EXPECT_EQ(ArrowAlpha(), c.finalAlpha);
    // More than two seconds after the last change, to show that no further blink begins; the
    // counter rests at 4, one for each peak.
    RunTo(13);
    EXPECT_EQ(ArrowAlpha(), c.finalAlpha);
    expectRingsFollow(13);
    EXPECT_EQ(Handler().cont, 4);
    // Both arrows take the right arrow's tint.
    EXPECT_EQ(Handler().leftArrow->GetColor(), RIGHT_ARROW_TINT.WithAlpha(c.finalAlpha));
    EXPECT_EQ(Handler().rightArrow->GetColor(), RIGHT_ARROW_TINT.WithAlpha(c.finalAlpha));
  }
}

}  // namespace
