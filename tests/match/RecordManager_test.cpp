#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "match/HudScene.h"

using namespace brinewick;
using matchtest::HudScene;

namespace {

class MysteryRecord : public HudScene {
 protected:
  void LoadWithRecord(int stored) {
    Statistics().mysteryRecord = stored;
    Load("Mystery");
  }
  void Rescue(int pirates) {
    for (int i = 0; i < pirates; ++i) Rules().AddPiratesRescued();
    Frames(1);
  }
  void GameOver() {
    Rules().ultimaChance = false;
    LoseAllLives();
    Frames(5);  // the leaderboard's reply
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
  Frames(5);
  EXPECT_EQ(Statistics().mysteryRecord, 5);
  EXPECT_FALSE(Leaderboard().has_value());

  GameOver();
  EXPECT_EQ(Statistics().mysteryRecord, 7);
  EXPECT_EQ(Leaderboard(), 7);
  // The end check saved the statistics just before the panel raised the record; the stored setting
  // follows at the next save, on the way to the menu.
  EXPECT_EQ(boot.runtime.GetSettings().GetInt("mysteryRecord"), 5);
  Hud().BackMenu();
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
  LoadWithRecord(1);
  Rescue(4);
  LoseAllLives();
  Seconds(5.2f);
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
  Frames(5);
  EXPECT_EQ(Statistics().mysteryRecord, 4);
  EXPECT_EQ(Leaderboard(), 4);
  const auto& lines = engine::Log::Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) { return line.text == "Score submitted successfully"; }), 1);
}
