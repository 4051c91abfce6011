#include "match/AnimLevelNum.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/TextLabel.h"
#include "scenes/MatchLayout.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using engine::SceneObject;

namespace {

constexpr float FRAME = 0.01f;
constexpr float JOYPAD_DROP = 300;
constexpr float TUTORIAL_HUD_Y = 40;

// The tutorial's intro alone, with match rules it must leave alone, and the control panel on a HUD canvas
// away from the origin, so the panel's place in the world and on the canvas differ.
void BuildTutorialIntro(engine::Runtime& rt) {
  rt.CreateObject("LevelManager").AddComponent<LevelManager>();
  SceneObject& canvas = rt.CreateObject("UI_Canvas");
  canvas.GetTransform().SetPosition({0, TUTORIAL_HUD_Y, 0});
  SceneObject& joypad = rt.CreateObject("Joypad", &canvas);
  joypad.GetTransform().SetPosition(MatchLayout::JOYPAD);
  engine::TextLabel& padText = rt.CreateObject("JoypadLevel", &joypad).AddComponent<engine::TextLabel>("-");
  SceneObject& intro = rt.CreateObject("Intro");
  intro.AddComponent<engine::FadeGroup>();
  AnimLevelNum& anim = intro.AddComponent<AnimLevelNum>();
  anim.levelText = &rt.CreateObject("LevelText", &intro).AddComponent<engine::TextLabel>("-");
  anim.levelTextJoypad = &padText;
  anim.joypad = &joypad;
  anim.UI_Canvas = &canvas;
}

// The intro of the real match scene, from its load on, on 10 ms frames.
struct LevelIntro : ::testing::Test {
  testsupport::MatchBoot boot;
  engine::Handle<SceneObject> intro;
  double loadedAt = 0;
  float hudY0 = 0;
  float introScale0 = 0;

  // Loads the scene and runs no frame: what the intro does at once is seen before the first one.
  void Load(const std::string& scene) {
    boot.runtime.LoadScene(scene);
    Loaded();
  }
  void LoadTutorial() {
    boot.LoadTutorial(BuildTutorialIntro);
    Loaded();
    loadedAt -= boot.SinceLoad();
  }
  void Loaded() {
    loadedAt = boot.runtime.Time().time;
    hudY0 = HudY();
    intro = engine::HandleOf(Find("Intro"));
    introScale0 = IntroScale();
  }
  double Elapsed() const { return boot.runtime.Time().time - loadedAt; }
  void RunTo(double seconds) {
    while (Elapsed() < seconds - 1e-6) boot.runtime.Step(FRAME);
  }
  SceneObject& Find(const char* name) const { return *boot.runtime.FindNamed(name); }
  float JoypadY() const { return Find("Joypad").GetTransform().Position().y; }
  float HudY() const { return Find("UI_Canvas").GetTransform().Position().y; }
  const std::string& Text(const char* name) const { return Find(name).FindComponent<engine::TextLabel>()->Text(); }
  float IntroScale() const { return intro->GetTransform().LocalScale().x; }
  float IntroAlpha() const { return intro->FindComponent<engine::FadeGroup>()->Alpha(); }
  // Steps until the match starts; the time since the load, or none within `limit` seconds.
  std::optional<double> TimeToStart(double limit) {
    while (Elapsed() < limit) {
      boot.runtime.Step(FRAME);
      if (LevelManager::link->isGame) return Elapsed();
    }
    return std::nullopt;
  }
};

TEST_F(LevelIntro, ANumberedLevelGrowsFadesBringsThePanelUpAndStartsTheMatchAtAboutTwoAndAQuarterSeconds) {
  boot.Store().actualLevel = 7;
  Load("Game");
  AnimLevelNum& anim = *intro->FindComponent<AnimLevelNum>();
  const float joypadY0 = hudY0 + MatchLayout::JOYPAD.y;
  EXPECT_EQ(anim.Y0_joypad, joypadY0);
  EXPECT_EQ(anim.Y0_UI_Canvas, hudY0);
  EXPECT_EQ(JoypadY(), joypadY0 - JOYPAD_DROP);  // at once, before the first frame

  boot.runtime.Step(FRAME);
  EXPECT_EQ(Text("LevelText"), "7");
  EXPECT_EQ(Text("JoypadLevel"), "7");
  EXPECT_FALSE(anim.startAlpha);
  EXPECT_EQ(anim.sceneName, "Game");

  RunTo(0.09);
  EXPECT_EQ(HudY(), hudY0);  // the HUD waits 0.1 s
  RunTo(0.65);
  EXPECT_LT(HudY(), hudY0);
  EXPECT_GT(HudY(), hudY0 - 1);
  RunTo(1.25);
  EXPECT_FLOAT_EQ(HudY(), hudY0 - 1);

  RunTo(1.78);
  EXPECT_FALSE(anim.startAlpha);
  EXPECT_EQ(IntroAlpha(), 1.0f);
  // Still down, and not carried by the HUD: the panel has a layer of its own, under the world's sprites.
  EXPECT_FLOAT_EQ(JoypadY(), joypadY0 - JOYPAD_DROP);
  RunTo(1.83);
  EXPECT_TRUE(anim.startAlpha);
  EXPECT_NEAR(IntroScale(), 2 * introScale0, 0.01f);
  EXPECT_GT(JoypadY(), joypadY0 - JOYPAD_DROP);  // the panel is rising
  EXPECT_LT(IntroAlpha(), 1.0f);
  RunTo(2.2);
  EXPECT_NEAR(IntroScale(), 4 * introScale0, 0.1f);  // halfway to six times the start scale
  EXPECT_FALSE(LevelManager::link->isGame);

  const std::optional<double> started = TimeToStart(3);
  ASSERT_TRUE(started);
  EXPECT_NEAR(*started, 2.26, 0.03);
  boot.runtime.Step(FRAME);
  EXPECT_FALSE(intro) << "the intro destroys itself";

  RunTo(5.2);  // both panel moves are over
  EXPECT_FLOAT_EQ(JoypadY(), joypadY0);
  EXPECT_FLOAT_EQ(HudY(), hudY0 - 1);
}

TEST_F(LevelIntro, TheMysteryIntroLeavesItsTextsAndStartsTheMatchTheSameWay) {
  Load("Mystery");
  const float joypadY0 = JoypadY() + JOYPAD_DROP;
  const std::string title = Text("LevelText");
  const std::string padTitle = Text("JoypadLevel");
  boot.runtime.Step(FRAME);
  EXPECT_EQ(Text("LevelText"), title);
  EXPECT_EQ(Text("JoypadLevel"), padTitle);
  const std::optional<double> started = TimeToStart(3);
  ASSERT_TRUE(started);
  EXPECT_NEAR(*started, 2.26, 0.03);
  boot.runtime.Step(FRAME);
  EXPECT_FALSE(intro);
  RunTo(5.2);
  EXPECT_FLOAT_EQ(JoypadY(), joypadY0);
}

TEST_F(LevelIntro, TheTutorialIntroSaysTutorialFadesAndStaysWithoutStartingAnything) {
  LoadTutorial();
  const AnimLevelNum& anim = *intro->FindComponent<AnimLevelNum>();
  EXPECT_EQ(anim.Y0_UI_Canvas, TUTORIAL_HUD_Y);
  EXPECT_EQ(anim.Y0_joypad, MatchLayout::JOYPAD.y);  // its place in the world
  EXPECT_EQ(Text("LevelText"), "Tutorial");
  EXPECT_EQ(Text("JoypadLevel"), "Tutorial");
  EXPECT_FALSE(TimeToStart(4));
  ASSERT_TRUE(intro);
  EXPECT_EQ(IntroAlpha(), 0.0f);
  // Only the rise that follows the growth brings the panel back: 2 s from 1.8 s.
  EXPECT_FLOAT_EQ(JoypadY(), MatchLayout::JOYPAD.y);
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
    boot.runtime.SetScreenSize(c.width, c.height);
    Load("Game");
    RunTo(1.5);
    EXPECT_FLOAT_EQ(HudY(), c.moves ? hudY0 - 1 : hudY0);
  }
}

}  // namespace
