// The tutorial slides in the menu as built for the game, worked by taps: they open on the very first
// visit only, page through the four steps, close without starting anything, come back from the menu's
// tutorial button, and start the tutorial through the fade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuManager.h"
#include "menu/TutorialCode.h"
#include "scenes/BuildList.h"
#include "scenes/MenuTutorial.h"
#include "scenes/SceneFader.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;

class MenuSlides : public ::testing::Test {
 protected:
  testsupport::MatchBoot boot;

  void VisitMenu() {
    boot.runtime.LoadScene(BuildList::MENU);
    boot.Frames(1);
  }
  engine::SceneObject* Sheet() const { return boot.runtime.FindNamed("MenuCanvas")->FindChild(MenuTutorial::NAME); }
  TutorialCode& Code() const { return *Sheet()->FindComponent<TutorialCode>(); }
  engine::SceneObject& StepBox(int step) const {
    return *Sheet()->FindChild(std::string("Board/") + TutorialCode::STEP_NAMES[step - 1]);
  }
  std::vector<int> ShownSteps() const {
    std::vector<int> shown;
    for (int step = 1; step <= TutorialCode::STEPS; ++step) {
      if (StepBox(step).ActiveFlag()) shown.push_back(step);
    }
    return shown;
  }
  // A button of the step shown, or the board's own.
  void Tap(int step, const char* button) {
    boot.TapOn(*StepBox(step).FindChild(button));
    boot.runtime.StepSeconds(TutorialCode::RETURN_SECONDS + 0.1f, FRAME);
  }
  void Close() {
    boot.TapOn(*Sheet()->FindChild("Board/Close"));
    boot.Frames(2);
  }
  // The text boxes of one step that show: exactly one, whichever way it was reached.
  int ShownTextBoxes(int step) const {
    const std::string inner = std::string(TutorialCode::STEP_NAMES[step - 1]) + "/";
    return static_cast<int>(StepBox(step).FindChild(inner + TutorialCode::TEXT_BOX)->ActiveFlag()) +
           static_cast<int>(StepBox(step).FindChild(TutorialCode::TEXT_BOX)->ActiveFlag());
  }
};

}  // namespace

TEST_F(MenuSlides, OnlyTheFirstVisitOpensThemAtStepOne) {
  VisitMenu();
  ASSERT_TRUE(Sheet()->ActiveFlag());
  EXPECT_EQ(ShownSteps(), std::vector<int>{1});
  EXPECT_EQ(boot.runtime.GetSettings().GetInt(MenuManager::FIRST_TIME_KEY), 1);
  VisitMenu();
  EXPECT_FALSE(Sheet()->ActiveFlag());
}

TEST_F(MenuSlides, TheButtonsPageEveryStepBothWaysShowingOneTextBox) {
  VisitMenu();
  struct Move {
    int from;
    const char* button;
    int to;
  };
  for (const Move& move : {Move{1, "Next", 2}, Move{2, "Next", 3}, Move{3, "Next", 4}, Move{4, "Back", 3},
                           Move{3, "Back", 2}, Move{2, "Back", 1}, Move{1, "Next", 2}}) {
    SCOPED_TRACE(::testing::Message() << move.from << " " << move.button);
    Tap(move.from, move.button);
    EXPECT_EQ(ShownSteps(), std::vector<int>{move.to});
    EXPECT_EQ(ShownTextBoxes(move.to), 1);
  }
  // Each end offers only the way on: no back on the first step, and on the last the start instead of next.
  EXPECT_EQ(StepBox(1).FindChild("Back"), nullptr);
  EXPECT_EQ(StepBox(4).FindChild("Next"), nullptr);
  EXPECT_NE(StepBox(4).FindChild("Start"), nullptr);
}

TEST_F(MenuSlides, ClosingStartsNoMatchAndTheTutorialButtonOpensThemAgain) {
  VisitMenu();
  Tap(1, "Next");
  Close();
  EXPECT_FALSE(Sheet()->ActiveFlag());
  boot.runtime.StepSeconds(SceneFader::FADE_SECONDS * 4, FRAME);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), BuildList::MENU);

  boot.TapOn(*boot.runtime.FindNamed("TutorialButton"));
  boot.Frames(1);
  ASSERT_TRUE(Sheet()->ActiveFlag());
  EXPECT_EQ(ShownSteps(), std::vector<int>{1});
  EXPECT_EQ(Code().num, 1);
}

TEST_F(MenuSlides, StartOnTheLastStepFadesToTheTutorial) {
  VisitMenu();
  for (int step = 1; step < TutorialCode::STEPS; ++step) Tap(step, "Next");
  boot.TapOn(*StepBox(4).FindChild("Start"));
  boot.Frames(1);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), BuildList::MENU);  // fading out first
  boot.runtime.StepSeconds(SceneFader::FADE_SECONDS + 0.1f, FRAME);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), TutorialCode::TUTORIAL_SCENE);
}

