#include <gtest/gtest.h>

#include <array>

#include "scenes/TutorialLayout.h"
#include "tutorial/TutorialRun.h"

using namespace brinewick;
using engine::Vector3;
using testsupport::TutorialRun;

namespace {

constexpr float UNIT = MatrixManagerTutorial::UNIT_PIXELS;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A growing face has had its first frame of tween by the end of the frame it appears in.
constexpr float FIRST_FRAME_OF_GROWTH = 0.15f;

}  // namespace

TEST(SpeechPanels, EachBalloonSlidesInFromItsStepsOffsetAndEveryFaceButTheSecondGrows) {
  TutorialRun run;
  std::array<Vector3, 6> authored{};
  const auto panels = run.Panels();
  for (std::size_t i = 1; i < panels.size(); ++i) authored[i] = TutorialRun::Part(*panels[i], "baloon").GetTransform().Position();
  authored[0] = {TutorialLayout::BALLOON_X, TutorialLayout::PANEL_Y, 0};  // the first is moved off as the scene starts
  run.PlayTo(11);
  run.Wait(1.5);  // every tween is over

  const struct {
    int panel;
    float movX, movY;  // world units
    bool faceGrows;
    float faceX;  // the face's resting x scale: the third and fifth look the other way
  } cases[] = {{1, 0, 10, true, 1},  {2, 10, 0, false, 1}, {3, -10, 0, true, -1},
               {4, 0, 10, true, 1}, {5, 0, 10, true, -1}, {6, 0, 10, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    const std::size_t i = static_cast<std::size_t>(c.panel - 1);
    const TutorialRun::Appearance& shown = run.appeared[i];
    ASSERT_TRUE(shown.seen);
    ExpectNear(shown.balloon, authored[i] + Vector3{c.movX, c.movY, 0} * UNIT);
    const Vector3 rest{c.faceX, 1, 1};
    if (c.faceGrows) {
      ExpectNear(shown.faceScale, {0, 0, 0}, FIRST_FRAME_OF_GROWTH);
    } else {
      ExpectNear(shown.faceScale, rest);
    }
    ExpectNear(TutorialRun::Part(*panels[i], "baloon").GetTransform().Position(), authored[i]);
    ExpectNear(TutorialRun::Part(*panels[i], "face").GetTransform().LocalScale(), rest);
  }
  EXPECT_EQ(run.Script().numPanel, 6);
}

TEST(SpeechPanels, APanelStartedWhileAnotherStillWaitsTakesOverTheSharedBalloon) {
  TutorialRun run;
  run.PlayTo(2);  // panel 2's routine now waits 0.2 s before sliding its balloon back
  MatrixManagerTutorial& script = run.Script();
  engine::SceneObject& second = TutorialRun::Part(*script.pannello2, "baloon");
  const Vector3 secondShown = second.GetTransform().Position();
  engine::SceneObject& third = TutorialRun::Part(*script.pannello3, "baloon");
  const Vector3 thirdRest = third.GetTransform().Position();
  script.startAnimPanel(script.pannello3);
  run.Wait(1.5);
  ExpectNear(second.GetTransform().Position(), secondShown);
  ExpectNear(third.GetTransform().Position(), thirdRest);
}
