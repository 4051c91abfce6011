/*
 * Starts the whole game on the headless runtime and checks that it opens in the intro with its
 * GameManager started. It then loads the scenes by index, comparing the build list's name with the
 * scene that becomes active.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "progress/GameManager.h"
#include "scenes/Boot.h"
#include "scenes/BuildList.h"

namespace {

struct Booted : ::testing::Test {
  Booted() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();  // a log left full by earlier tests would not grow
    brinewick::Boot::Start(runtime);
    runtime.Step(1.0f / 60);
  }
  // Built before the constructor's body runs, so Boot::Start gets a complete runtime.
  engine::HeadlessRuntime runtime{{.online = false}};
};

}  // namespace

TEST_F(Booted, TheGameStartsInTheIntroWithTheRunObjectsAlive) {
  EXPECT_EQ(runtime.ActiveSceneName(), brinewick::BuildList::INTRO);
  EXPECT_EQ(runtime.ActiveSceneBuildIndex(), 0);
  ASSERT_NE(brinewick::GameManager::instance, nullptr);
  EXPECT_TRUE(brinewick::GameManager::instance->IsStarted());
}

TEST_F(Booted, EachSceneLoadsByItsBuildIndex) {
  const auto names = brinewick::BuildList::Names();
  ASSERT_EQ(names.size(), 5u);
  const struct {
    int index;
    std::string name;
  } cases[] = {{1, "Menu"}, {2, "Game"}, {0, "Intro"}, {3, "Mystery"}, {4, "Tutorial"}, {1, "Menu"}};
  // Menu comes round twice and Intro is loaded again, so returning to a scene is covered too.
  for (const auto& c : cases) {
    EXPECT_EQ(names[static_cast<std::size_t>(c.index)], c.name) << "the list's name for the index";
    if (c.name == "Mystery") {
      // The mystery scene is entered with its own level selected, so this has to come before the
      // load.
      brinewick::GameManager::instance->actualLevel = brinewick::GameManager::instance->mysteryLevel.num;
    }
    runtime.LoadScene(c.index);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(runtime.ActiveSceneName(), c.name) << c.index;
    EXPECT_EQ(runtime.ActiveSceneBuildIndex(), c.index);
  }
  const auto errorsBefore = runtime.LogLines().size();
  // Index 5, one past Tutorial at 4: the load is refused with a log line and Menu, the last case,
  // stays active.
  runtime.LoadScene(static_cast<int>(names.size()));  // past the list
  EXPECT_EQ(runtime.ActiveSceneName(), "Menu");
  EXPECT_GT(runtime.LogLines().size(), errorsBefore);
}
