// The keys a window hands the game are key events in every scene: none ever clicks a button, and in a
// match the left and right arrows move the boats.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/log/Log.h"
#include "menu/MenuManager.h"
#include "platform/ui/Button.h"
#include "scenes/BuildList.h"
#include "shell/AppShell.h"
#include "simulation/MatchPilot.h"

namespace {

using brinewick::AppShell;
using brinewick::BuildList;
using engine::Key;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

struct Program {
  // A returning player's menu opens on the map, its dock in; a first visit's on its slides.
  Program(const char* scene, bool returning)
      : runtime({.seed = 1, .online = false}), shell(runtime, window, {.scene = scene, .fixedStep = true}, 1) {
    if (returning) runtime.GetSettings().SetInt(brinewick::MenuManager::FIRST_TIME_KEY, 1);
    shell.Start();
  }

  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) shell.Step(0);
  }

  // Counts every click of every button in the scene from now on.
  void CountClicks() {
    for (engine::Button* button : runtime.FindComponentsInScene<engine::Button>()) {
      button->AddClickHandler(*button, [this, button] { clicked.push_back(button->Object().Name()); });
    }
  }

  engine::HeadlessRuntime runtime;
  engine::HeadlessWindow window{WIDTH, HEIGHT};
  AppShell shell;
  std::vector<std::string> clicked;
};

TEST(KeysAreKeys, NoKeyClicksAButtonInAnyScene) {
  engine::Log::SetEcho(false);
  for (const bool returning : {false, true}) {
  for (const char* scene : {BuildList::INTRO, BuildList::MENU, BuildList::GAME, BuildList::MYSTERY, BuildList::TUTORIAL}) {
    SCOPED_TRACE(std::string(scene) + (returning ? ", a returning player" : ", a first visit"));
    Program program(scene, returning);
    program.Seconds(6);  // past the fades and the intros, every button in
    program.CountClicks();
    for (const Key key : {Key::LEFT, Key::RIGHT, Key::RETURN, Key::KEYPAD_ENTER, Key::ESCAPE, Key::SPACE}) {
      program.window.Press(key);
      program.Seconds(0.5f);
    }
    EXPECT_EQ(program.clicked, std::vector<std::string>{});
    EXPECT_EQ(program.runtime.ActiveSceneName(), scene);
  }
  }
}

// Where the arrows used to tap, low on the left of the screen, the menu's dock takes a tap: the buttons
// the table above watches do answer.
TEST(KeysAreKeys, ATapWhereTheLeftArrowOnceTappedClicksTheMenusDock) {
  engine::Log::SetEcho(false);
  Program program(BuildList::MENU, true);
  program.Seconds(6);
  program.CountClicks();
  program.window.Tap(WIDTH * 0.25f, HEIGHT * (1 - 0.08f));
  program.Seconds(0.5f);
  EXPECT_FALSE(program.clicked.empty());
}

TEST(KeysAreKeys, TheArrowsMoveTheBoatsInAMatch) {
  engine::Log::SetEcho(false);
  Program program(BuildList::GAME, false);
  program.Seconds(3);  // the match's intro is over
  const int start = brinewick::MatchPilot::BoatPosition(program.runtime);
  ASSERT_EQ(start, 1);
  program.window.Press(Key::RIGHT);
  program.Seconds(0.1f);
  EXPECT_EQ(brinewick::MatchPilot::BoatPosition(program.runtime), 2);
  program.window.Press(Key::LEFT);
  program.Seconds(0.1f);
  program.window.Press(Key::LEFT);
  program.Seconds(0.1f);
  EXPECT_EQ(brinewick::MatchPilot::BoatPosition(program.runtime), 0);
}

}  // namespace
