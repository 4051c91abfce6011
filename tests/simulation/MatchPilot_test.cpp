/*
 * Lets a pilot play matches in a headless runtime by steering and then stepping one frame at a
 * time, and watches the boats' position and the end of the match. The fixture boots the game, but
 * a match exists only after StartMatch.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "progress/GameManager.h"
#include "scenes/Boot.h"
#include "simulation/Bot.h"
#include "simulation/MatchPilot.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;

// A level-1 match in a headless runtime, as the web game starts one.
class MatchPilotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Boot::Start(runtime);
    runtime.Step(FRAME);
  }

  void StartMatch() {
    // The step after loading lets the scene start before a pilot looks for the boats.
    runtime.LoadScene("Game");
    runtime.Step(FRAME);
  }

  engine::HeadlessRuntime runtime{{.seed = 7, .online = false}};
};

TEST_F(MatchPilotTest, WithoutAMatchThereIsNoBoatAndNothingIsOver) {
  MatchPilot pilot(Bot::Named("capable"), 1);
  pilot.Steer(runtime);
  runtime.Step(FRAME);
  EXPECT_EQ(MatchPilot::BoatPosition(runtime), -1);
  EXPECT_FALSE(MatchPilot::MatchOver());
}

// The bots' taps go through the runtime's input, as a player's would, and win level 1 for the capable one.
TEST_F(MatchPilotTest, ACapablePilotSteersTheBoatsThroughTheMatchToItsEnd) {
  StartMatch();
  MatchPilot pilot(Bot::Named("capable"), 1);
  std::set<int> positions;
  int frames = 0;
  // Gives up after 60 * 120 = 7200 frames, two minutes of game time, so a stuck match fails
  // instead of hanging.
  for (; frames < 60 * 120 && !MatchPilot::MatchOver(); ++frames) {
    pilot.Steer(runtime);
    runtime.Step(FRAME);
    positions.insert(MatchPilot::BoatPosition(runtime));
  }
  EXPECT_TRUE(MatchPilot::MatchOver()) << "no end panel after " << frames << " frames";
  EXPECT_GE(positions.size(), 3u) << "the boats hardly moved";
  EXPECT_GT(GameManager::instance->actualMoney, 0);
}

TEST_F(MatchPilotTest, AnIdlePilotNeverMovesTheBoats) {
  StartMatch();
  const int start = MatchPilot::BoatPosition(runtime);
  // Without a boat the position is -1 in every frame, and the comparison below would pass for
  // nothing.
  ASSERT_GE(start, 0);
  MatchPilot pilot(Bot::Named("idle"), 1);
  for (int frame = 0; frame < 60 * 10; ++frame) {
    pilot.Steer(runtime);
    runtime.Step(FRAME);
    ASSERT_EQ(MatchPilot::BoatPosition(runtime), start) << "frame " << frame;
  }
}

}  // namespace
