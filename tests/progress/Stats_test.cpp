/*
 * Checks that the lifetime counters in Stats start at zero, survive a restart once saved, ignore a
 * reloaded scene and appear as plain digits in the statistics lines. The tests boot the game
 * through ProgressBoot; the first boots it twice on one folder, so the second boot can only know
 * what the first one wrote there. Counters are changed directly on the Stats object, and the
 * settings, a later boot or the labels are then compared with them.
 */
#include <gtest/gtest.h>

#include "support/ProgressBoot.h"

using namespace brinewick;
using testsupport::ProgressBoot;

TEST(LifetimeStatistics, FreshInstallReadsZerosAndCountersSurviveARestart) {
  // The process id keeps test processes that run side by side in separate folders.
  const auto root = std::filesystem::temp_directory_path() / ("brinewick-stats-" + std::to_string(::getpid()));
  // Files left by an aborted run would otherwise make the first boot something other than a fresh
  // install.
  std::filesystem::remove_all(root);
  {
    ProgressBoot boot(root);
    boot.Start();
    Stats& stats = boot.Statistics();
    for (std::int32_t Stats::*counter : {&Stats::pirateSaved, &Stats::pirateDead, &Stats::matchPlayed, &Stats::victoryNum,
                                         &Stats::gameoverNum, &Stats::powerupTaked, &Stats::totalMoneyEarned,
                                         &Stats::mysteryRecord}) {
      EXPECT_EQ(stats.*counter, 0);
    }
    stats.pirateSaved = 12345;
    stats.matchPlayed = 3;
    stats.mysteryRecord = 77;
    // Earned through the store and not written to the counter; totalMoneyEarned must still read 0
    // + 500 = 500 after the restart.
    boot.Store().AddActualMoney(500);
    stats.SaveStats();
    stats.victoryNum = 1;  // raised after the last save: lost when the game closes now
  }
  ProgressBoot again(root);
  again.Start();
  const engine::Settings& stored = again.runtime.GetSettings();
  // A counter that reads 0 looks the same whether stored or missing, so the keys are checked by
  // name.
  for (const char* key : {"pirateSaved", "pirateDead", "matchPlayed", "victoryNum", "gameoverNum", "powerupTaked",
                          "totalMoneyEarned", "mysteryRecord"}) {
    EXPECT_TRUE(stored.HasKey(key)) << key;
  }
  EXPECT_EQ(again.Statistics().pirateSaved, 12345);
  EXPECT_EQ(again.Statistics().matchPlayed, 3);
  EXPECT_EQ(again.Statistics().totalMoneyEarned, 500);
  EXPECT_EQ(again.Statistics().mysteryRecord, 77);
  EXPECT_EQ(again.Statistics().victoryNum, 0);
  std::filesystem::remove_all(root);
}

TEST(LifetimeStatistics, LoadedOnceASecondObjectLeavesTheCountersAlone) {
  ProgressBoot boot;
  boot.Start();
  boot.Statistics().pirateDead = 9;  // in memory only
  // Memory says 9 and the settings say 1, so a second load from the settings would show up as 1.
  boot.runtime.GetSettings().SetInt("pirateDead", 1);
  boot.runtime.LoadScene("Intro");  // the scene that holds a Stats object, again
  boot.Frames(2);
  EXPECT_EQ(boot.Statistics().pirateDead, 9);
  EXPECT_EQ(boot.runtime.FindComponentsInScene<Stats>().size(), 1u);
}

#include "platform/ui/TextLabel.h"
#include "progress/StatsHandler.h"

TEST(LifetimeStatistics, StatisticsLinesShowTheirCounterOnceAsPlainIntegers) {
  ProgressBoot boot;
  boot.Start();
  Stats& stats = boot.Statistics();
  stats.pirateSaved = 12345;
  stats.totalMoneyEarned = 1234567;
  stats.gameoverNum = 4;
  struct Case {
    StatValue value;
    std::string shown;
  };
  for (const Case& c : {Case{StatValue::PIRATI_SALVATI, "12345"}, Case{StatValue::DENARO_TOTALE, "1234567"},
                        Case{StatValue::PARTITE_PERSE, "4"}, Case{StatValue::PARTITE_VINTE, "0"},
                        Case{static_cast<StatValue>(42), "unchanged"}}) {
    engine::TextLabel* label = nullptr;
    // No frame is stepped between the copy and the check, so the text must be in place when
    // CopyTemplate returns.
    boot.runtime.CopyTemplate([&](engine::Runtime& rt, engine::SceneObject* parent) -> engine::SceneObject& {
      engine::SceneObject& line = rt.CreateObject("line", parent);
      line.AddComponent<StatsHandler>(c.value);
      label = &rt.CreateObject("stat_val", &line).AddComponent<engine::TextLabel>("unchanged");
      return line;
    });
    EXPECT_EQ(label->Text(), c.shown) << static_cast<int>(c.value);
  }
  engine::TextLabel* first = boot.runtime.FindComponentsInScene<StatsHandler>().front()->statText;
  stats.pirateSaved = 1;
  boot.Frames(2);
  EXPECT_EQ(first->Text(), "12345");  // not refreshed later
}
