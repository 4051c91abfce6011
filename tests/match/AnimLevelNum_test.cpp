#include "match/AnimLevelNum.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "match/AnimLevelMystert.h"
#include "match/RulesRun.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"

using namespace brinewick;
using engine::SceneObject;

namespace {

constexpr float JOYPAD_Y = 160;
constexpr float HUD_Y = 40;
constexpr float INTRO_SCALE = 0.5f;

enum class Kind { LEVEL, MYSTERY };

// The intro with the pieces it moves: the HUD canvas and, on it, the control panel with its text.
void BuildIntro(engine::Runtime& rt, Kind kind, bool withRules) {
  if (withRules) rt.CreateObject("LevelManager").AddComponent<LevelManager>();
  SceneObject& canvas = rt.CreateObject("UI_Canvas");
  canvas.GetTransform().SetPosition({0, HUD_Y, 0});
  SceneObject& joypad = rt.CreateObject("Joypad", &canvas);
  joypad.GetTransform().SetPosition({540, JOYPAD_Y, 0});
  engine::TextLabel& padText = rt.CreateObject("JoypadText", &joypad).AddComponent<engine::TextLabel>("-");

  SceneObject& intro = rt.CreateObject("Intro");
  intro.GetTransform().SetLocalScale({INTRO_SCALE, INTRO_SCALE, 1});
  intro.AddComponent<engine::CanvasGroup>();
  engine::TextLabel& introText = rt.CreateObject("LevelText", &intro).AddComponent<engine::TextLabel>("-");
  AnimLevelNum& anim = kind == Kind::LEVEL ? intro.AddComponent<AnimLevelNum>() : intro.AddComponent<AnimLevelMystert>();
  if (kind == Kind::LEVEL) {
    anim.levelText = &introText;
    anim.levelTextJoypad = &padText;
  }
  anim.joypad = &joypad;
  anim.UI_Canvas = &canvas;
}

struct LevelIntro : ::testing::Test {
  matchtest::RulesRun run;
  engine::Handle<SceneObject> intro;

  void Load(const std::string& scene, Kind kind, bool tutorialRules = false) {
    run.Load(scene, [kind, tutorialRules](engine::Runtime& rt) { BuildIntro(rt, kind, tutorialRules); });
    intro = engine::HandleOf(*run.runtime.FindNamed("Intro"));
  }
  SceneObject& Find(const char* name) const { return *run.runtime.FindNamed(name); }
  float JoypadY() const { return Find("Joypad").GetTransform().Position().y; }
  float HudY() const { return Find("UI_Canvas").GetTransform().Position().y; }
  const std::string& Text(const char* name) const { return Find(name).FindComponent<engine::TextLabel>()->Text(); }
  float IntroScale() const { return intro->GetTransform().LocalScale().x; }
  float IntroAlpha() const { return intro->FindComponent<engine::CanvasGroup>()->Alpha(); }
  // Steps until the match starts; the time since the load, or none within `limit` seconds.
  std::optional<double> TimeToStart(double limit) {
    while (run.Elapsed() < limit) {
      run.runtime.Step(matchtest::RulesRun::FRAME);
      if (LevelManager::link->isGame) return run.Elapsed();
    }
    return std::nullopt;
  }
};

TEST_F(LevelIntro, ANumberedLevelGrowsFadesBringsThePanelUpAndStartsTheMatchAtAboutTwoAndAQuarterSeconds) {
  run.Store().actualLevel = 7;
  Load("Game", Kind::LEVEL);
  AnimLevelNum& anim = *intro->FindComponent<AnimLevelNum>();
  EXPECT_EQ(anim.Y0_joypad, JOYPAD_Y);
  EXPECT_EQ(anim.Y0_UI_Canvas, HUD_Y);
  EXPECT_EQ(JoypadY(), JOYPAD_Y - 300);  // at once, before the first frame

  run.runtime.Step(matchtest::RulesRun::FRAME);
  EXPECT_EQ(Text("LevelText"), "7");
  EXPECT_EQ(Text("JoypadText"), "7");
  EXPECT_FALSE(anim.startAlpha);
  EXPECT_EQ(anim.sceneName, "Game");

  run.RunTo(0.09);
  EXPECT_EQ(HudY(), HUD_Y);  // the HUD waits 0.1 s
  run.RunTo(0.65);
  EXPECT_LT(HudY(), HUD_Y);
  EXPECT_GT(HudY(), HUD_Y - 1);
  run.RunTo(1.25);
  EXPECT_FLOAT_EQ(HudY(), HUD_Y - 1);

  run.RunTo(1.78);
  EXPECT_FALSE(anim.startAlpha);
  EXPECT_EQ(IntroAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(JoypadY(), JOYPAD_Y - 300 - 1);  // still down, carried by the HUD canvas it sits on
  run.RunTo(1.83);
  EXPECT_TRUE(anim.startAlpha);
  EXPECT_NEAR(IntroScale(), 2 * INTRO_SCALE, 0.01f);
  EXPECT_GT(JoypadY(), JOYPAD_Y - 300 - 1);  // the panel is rising
  EXPECT_LT(IntroAlpha(), 1.0f);
  run.RunTo(2.2);
  EXPECT_NEAR(IntroScale(), 4 * INTRO_SCALE, 0.1f);  // halfway to six times the start scale
  EXPECT_FALSE(LevelManager::link->isGame);

  const std::optional<double> started = TimeToStart(3);
  ASSERT_TRUE(started);
  EXPECT_NEAR(*started, 2.26, 0.03);
  run.runtime.Step(matchtest::RulesRun::FRAME);
  EXPECT_FALSE(intro) << "the intro destroys itself";

  run.RunTo(5.2);  // both panel moves are over
  EXPECT_FLOAT_EQ(JoypadY(), JOYPAD_Y);
  EXPECT_FLOAT_EQ(HudY(), HUD_Y - 1);
}

TEST_F(LevelIntro, TheMysteryIntroHasNoTextsAndStartsTheMatchTheSameWay) {
  Load("Mystery", Kind::MYSTERY);
  run.runtime.Step(matchtest::RulesRun::FRAME);
  EXPECT_EQ(Text("LevelText"), "-");
  EXPECT_EQ(Text("JoypadText"), "-");
  const std::optional<double> started = TimeToStart(3);
  ASSERT_TRUE(started);
  EXPECT_NEAR(*started, 2.26, 0.03);
  run.runtime.Step(matchtest::RulesRun::FRAME);
  EXPECT_FALSE(intro);
  run.RunTo(5.2);
  EXPECT_FLOAT_EQ(JoypadY(), JOYPAD_Y);
}

TEST_F(LevelIntro, TheTutorialIntroSaysTutorialFadesAndStaysWithoutStartingAnything) {
  Load("Tutorial", Kind::LEVEL, true);
  run.runtime.Step(matchtest::RulesRun::FRAME);
  EXPECT_EQ(Text("LevelText"), "Tutorial");
  EXPECT_EQ(Text("JoypadText"), "Tutorial");
  EXPECT_FALSE(TimeToStart(4));
  ASSERT_TRUE(intro);
  EXPECT_EQ(IntroAlpha(), 0.0f);
  // Only the rise that follows the growth brings the panel back: 2 s from 1.8 s.
  EXPECT_FLOAT_EQ(JoypadY(), JOYPAD_Y);
}

TEST_F(LevelIntro, TheHudCanvasSettlesOnlyOnScreensAtMostOnePointFourTimesAsWideAsHigh) {
  struct Case {
    int width;
    int height;
    bool moves;
  };
  for (const Case& c : {Case{1080, 1920, true}, Case{1400, 1000, true}, Case{1401, 1000, false},
                        Case{1920, 1080, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    run.runtime.SetScreenSize(c.width, c.height);
    Load("Game", Kind::LEVEL);
    run.RunTo(1.5);
    EXPECT_FLOAT_EQ(HudY(), c.moves ? HUD_Y - 1 : HUD_Y);
  }
}

}  // namespace
