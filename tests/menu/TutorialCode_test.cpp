#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "menu/HandBuiltMenu.h"
#include "menu/TutorialCode.h"

using namespace menutest;

namespace {

constexpr float PANEL_X = 300;  // the panel stands off the world's centre, so a resting x is not 0
constexpr float TEXT_X = 40;    // and each text box off its step box's

enum class Press { NEXT, PREV };
enum class Lookup { FORWARD, BACK };  // "passoN_box/boxTesto", or the step box's own "boxTesto"

struct Row {
  Press press;
  int num;        // after the press
  int shown;      // the one step box shown
  Lookup lookup;  // the text box that slides, of the shown step
};

// From an opening (step 1), through every step both ways and past both ends.
constexpr Row WALK[] = {
    {Press::NEXT, 2, 2, Lookup::FORWARD}, {Press::NEXT, 3, 3, Lookup::FORWARD}, {Press::NEXT, 4, 4, Lookup::FORWARD},
    {Press::PREV, 3, 3, Lookup::BACK},    {Press::NEXT, 4, 4, Lookup::FORWARD},
    // next on the last step keeps it while the count runs on; the first previous stays on it too
    {Press::NEXT, 5, 4, Lookup::FORWARD}, {Press::PREV, 4, 4, Lookup::BACK},    {Press::PREV, 3, 3, Lookup::BACK},
    {Press::PREV, 2, 2, Lookup::BACK},    {Press::PREV, 1, 1, Lookup::BACK},
    // previous on the first step keeps it while the count goes to 0 and below; next only climbs back
    {Press::PREV, 0, 1, Lookup::BACK},    {Press::PREV, -1, 1, Lookup::BACK},   {Press::NEXT, 0, 1, Lookup::BACK},
    {Press::NEXT, 1, 1, Lookup::FORWARD}, {Press::NEXT, 2, 2, Lookup::FORWARD},
};

std::uint64_t ButtonSounds() {
  return AudioManager::instance->sfxSource->History().Count(SoundClips::Effect(SFX::DEFAULTBUTTON).name);
}

// The slides' panel as a scene would have it, without art: four step boxes, each with a text box under
// the inner box named after it and another as its own child, and the fader.
class Slides : public ::testing::Test {
 protected:
  testsupport::ProgressBoot boot;

  Slides() {
    engine::Log::SetEcho(false);
    boot.runtime.RegisterScene("Slides", [this](engine::Runtime& r) { Build(r); });
    boot.runtime.RegisterScene("Tutorial", [](engine::Runtime& r) { r.CreateObject("TutorialStandIn"); });
    boot.Start();
    boot.runtime.LoadScene("Slides");
    boot.Frames(1);
  }
  ~Slides() override { engine::Log::SetEcho(true); }

  void Build(engine::Runtime& r) {
    engine::SceneObject& canvas = r.CreateObject("Canvas");
    AddFader(r, canvas);
    engine::SceneObject& panel = r.CreateObject("Panel", &canvas);
    panel.GetTransform().SetPosition({PANEL_X, 0, 0});
    TutorialCode& code = panel.AddComponent<TutorialCode>();
    std::array<engine::SceneObject*, TutorialCode::STEPS> boxes{};
    for (int i = 0; i < TutorialCode::STEPS; ++i) {
      const char* name = TutorialCode::STEP_NAMES[static_cast<std::size_t>(i)];
      engine::SceneObject& box = r.CreateObject(name, &panel);
      engine::SceneObject& inner = r.CreateObject(name, &box);
      for (engine::SceneObject* parent : {&inner, &box}) {
        r.CreateObject(TutorialCode::TEXT_BOX, parent).GetTransform().SetLocalPosition({TEXT_X, 0, 0});
      }
      boxes[static_cast<std::size_t>(i)] = &box;
    }
    code.passo1_box = boxes[0];
    code.passo2_box = boxes[1];
    code.passo3_box = boxes[2];
    code.passo4_box = boxes[3];
    panel.SetActive(false);
  }

  engine::SceneObject& Panel() const { return *boot.runtime.FindNamed("Canvas")->FindChild("Panel"); }
  TutorialCode& Code() const { return *Panel().FindComponent<TutorialCode>(); }
  engine::SceneObject& Step(int step) const { return *Panel().FindChild(TutorialCode::STEP_NAMES[step - 1]); }
  engine::SceneObject& TextBox(int step, Lookup lookup) const {
    const std::string inner = std::string(TutorialCode::STEP_NAMES[step - 1]) + "/";
    return *Step(step).FindChild((lookup == Lookup::FORWARD ? inner : "") + TutorialCode::TEXT_BOX);
  }
  std::vector<int> ShownSteps() const {
    std::vector<int> shown;
    for (int step = 1; step <= TutorialCode::STEPS; ++step) {
      if (Step(step).ActiveFlag()) shown.push_back(step);
    }
    return shown;
  }
  static float X(const engine::SceneObject& object) { return object.GetTransform().Position().x; }
  void Open() {
    Panel().SetActive(true);
    boot.Frames(1);
  }
  void Do(Press press) { press == Press::NEXT ? Code().goToNext() : Code().goToPrev(); }
};

constexpr float REST = PANEL_X + TEXT_X;

}  // namespace

TEST_F(Slides, EveryOpeningStartsAtStepOneWithItsTextComingInFromTheLeftAndAClick) {
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    const std::uint64_t sounds = ButtonSounds();
    Open();
    EXPECT_EQ(Code().num, 1);
    EXPECT_EQ(ShownSteps(), std::vector<int>{1});
    EXPECT_EQ(Code().boxTesto, &TextBox(1, Lookup::FORWARD));
    EXPECT_FLOAT_EQ(X(*Code().boxTesto), REST - TutorialCode::SLIDE_DISTANCE);
    EXPECT_EQ(ButtonSounds(), sounds + 1);
    // Paged on and closed mid-way: the next opening starts over.
    Code().goToNext();
    Code().goToNext();
    boot.Frames(60);
    Panel().SetActive(false);
  }
}

TEST_F(Slides, PagingFollowsTheCounterAndSlidesTheTextTheLookupFinds) {
  Open();
  boot.Frames(60);
  for (const Row& row : WALK) {
    SCOPED_TRACE(::testing::Message() << "num " << row.num);
    const std::uint64_t sounds = ButtonSounds();
    Do(row.press);
    EXPECT_EQ(Code().num, row.num);
    EXPECT_EQ(ShownSteps(), std::vector<int>{row.shown});
    engine::SceneObject& text = TextBox(row.shown, row.lookup);
    ASSERT_EQ(Code().boxTesto, &text);
    EXPECT_EQ(ButtonSounds(), sounds + 1);
    // Out of sight at once (left for next, right for previous), then back with a small overshoot.
    boot.Frames(1);
    const float side = row.press == Press::NEXT ? -1.0f : 1.0f;
    EXPECT_FLOAT_EQ(X(text), REST + side * TutorialCode::SLIDE_DISTANCE);
    float beyond = 0;
    for (int frame = 0; frame < 36; ++frame) {
      boot.Frames(1);
      beyond = std::max(beyond, -side * (X(text) - REST));
    }
    EXPECT_GT(beyond, 1.0f) << "the return overshoots its resting place";
    EXPECT_FLOAT_EQ(X(text), REST);
    EXPECT_TRUE(text.ActiveFlag());
  }
}

// A press while the text is still sliding in takes its resting place, not where it happens to be.
TEST_F(Slides, APressMidSlideKeepsTheTextsRestingPlace) {
  for (const Press press : {Press::NEXT, Press::PREV}) {
    SCOPED_TRACE(press == Press::NEXT ? "next past the last step" : "previous before the first");
    Panel().SetActive(false);
    Open();
    if (press == Press::NEXT) {
      for (int step = 1; step < TutorialCode::STEPS; ++step) Code().goToNext();
    }
    for (int again = 0; again < 4; ++again) {
      Do(press);
      boot.Frames(12);  // a fifth of a second: still on its way
      EXPECT_NE(X(*Code().boxTesto), REST);
    }
    boot.Frames(40);
    EXPECT_FLOAT_EQ(Code().boxTesto_X0, REST);
    EXPECT_FLOAT_EQ(X(*Code().boxTesto), REST);
  }
}

TEST_F(Slides, StartingTheTutorialClicksAndFadesToItsScene) {
  Open();
  const std::uint64_t sounds = ButtonSounds();
  Code().FaiPartireTutorial();
  EXPECT_EQ(ButtonSounds(), sounds + 1);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Slides");  // the fade comes first
  boot.runtime.StepSeconds(FADE_SECONDS + 0.1f, FRAME);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), TutorialCode::TUTORIAL_SCENE);
  EXPECT_NE(boot.runtime.FindNamed("TutorialStandIn"), nullptr);
}
