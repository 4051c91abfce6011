/*
 * Plays the Mystery scene and checks when a rescue count becomes a record: on the HUD as soon as
 * it is beaten, in the statistics and on the leaderboard only after game over. A test seeds the
 * stored record first and loads the scene second, because the match takes the value over at its
 * start. Rescues and lost lives then drive the rules, and stepped frames give the HUD and the
 * leaderboard time to follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "match/RecordManager.h"
#include "platform/log/Log.h"
#include "platform/ui/TextLabel.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// The record on the HUD of the real Mystery scene.
class MysteryRecord : public ::testing::Test {
 protected:
  testsupport::MatchBoot boot;

  UImanager& Hud() const { return boot.Hud(); }
  Stats& Statistics() const { return boot.Statistics(); }
  void LoadWithRecord(int stored) {
    Statistics().mysteryRecord = stored;
    boot.LoadMystery();
  }
  void Rescue(int pirates) {
    for (int i = 0; i < pirates; ++i) boot.Rules().AddPiratesRescued();
    boot.Frames(1);
  }
  // Clearing ultimaChance skips the revive offer, so losing the lives opens the game-over panel at
  // once instead of after the offer's countdown.
  void GameOver() {
    boot.Rules().ultimaChance = false;
    boot.LoseAllLives();
    boot.Frames(5);  // the leaderboard's reply
  }
  RecordManager& Record() const { return *Hud().FindComponent<RecordManager>(); }
  std::optional<std::int64_t> Leaderboard() {
    return boot.runtime.LocalServices().BestScore(boot.Services().leaderboardId);
  }
};

}  // namespace

TEST_F(MysteryRecord, ShowsTheStoredRecordWhenTheMatchStarts) {
  LoadWithRecord(7);
  EXPECT_EQ(Record().record, 7);
  EXPECT_EQ(Record().recordText->Text(), "7");
  EXPECT_FALSE(Record().isNewRecord);
}

TEST_F(MysteryRecord, BeatingItUpdatesTheTextDuringTheMatchButStoresAndSubmitsOnlyAtGameOver) {
  LoadWithRecord(5);
  Rescue(5);
  EXPECT_EQ(Record().recordText->Text(), "5");  // equal is not beaten
  EXPECT_FALSE(Record().isNewRecord);
  Rescue(2);
  EXPECT_EQ(Record().record, 7);
  EXPECT_EQ(Record().recordText->Text(), "7");
  EXPECT_TRUE(Record().isNewRecord);
  // As many frames as GameOver allows for a reply, so a score sent too early would show up below.
  boot.Frames(5);
  EXPECT_EQ(Statistics().mysteryRecord, 5);
  EXPECT_FALSE(Leaderboard().has_value());

  GameOver();
  EXPECT_EQ(Statistics().mysteryRecord, 7);
  EXPECT_EQ(Leaderboard(), 7);
  // The end check saved the statistics just before the panel raised the record; the stored setting
  // follows at the next save, on the way to the menu.
  EXPECT_EQ(boot.runtime.GetSettings().GetInt("mysteryRecord"), 5);
  boot.TapOn(*Hud().gameoverPanel->FindChild("MenuButton"));
  boot.Frames(1);
  EXPECT_EQ(boot.runtime.GetSettings().GetInt("mysteryRecord"), 7);
}

TEST_F(MysteryRecord, AMatchBelowTheRecordStoresAndSendsNothing) {
  LoadWithRecord(9);
  Rescue(3);
  GameOver();
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_EQ(Record().recordText->Text(), "9");
  EXPECT_EQ(Statistics().mysteryRecord, 9);
  EXPECT_FALSE(Leaderboard().has_value());
}

TEST_F(MysteryRecord, ANewRecordAfterTheOfferExpiresIsSubmittedOnce) {
  engine::Log::Clear();
  LoadWithRecord(1);
  Rescue(4);
  boot.LoseAllLives();
  // ultimaChance is still set here, so the offer must run out first: 5.2 s outlasts its 5.1 s.
  boot.runtime.StepSeconds(5.2f, 1.0f / 60);
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
  boot.Frames(5);
  EXPECT_EQ(Statistics().mysteryRecord, 4);
  EXPECT_EQ(Leaderboard(), 4);
  const auto& lines = engine::Log::Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) { return line.text == "Score submitted successfully"; }), 1);
}
