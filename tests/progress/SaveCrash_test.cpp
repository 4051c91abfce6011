#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/files/FileIo.h"
#include "progress/PerkDefaults.h"
#include "support/ProgressBoot.h"

using namespace brinewick;
using testsupport::ProgressBoot;

// A player's device dies while the game saves: whatever is left on disk is the old or the new snapshot.
TEST(SaveCrash, KilledWhileSavingLeavesTheOldOrTheNewSnapshot) {
  const auto root = std::filesystem::temp_directory_path() / ("brinewick-crash-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::mt19937 random(12345);
  int killedMidWrite = 0;
  constexpr int ROUNDS = 40;
  for (int round = 0; round < ROUNDS; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      engine::Log::SetEcho(false);
      ProgressBoot boot(root);
      boot.Start();  // a fresh install writes once the cloud has answered
      boot.Store().actualMoney = 0;  // whatever the last round left
      boot.Store().SaveGame();
      const char saved = 1;
      if (write(ready[1], &saved, 1) != 1) _exit(1);
      // Alternate between two states, each a full save.
      for (;;) {
        boot.Store().AddMoneyPurchased(1000);
        boot.Store().RemoveMoney(1000);
      }
    }
    close(ready[1]);
    char saved = 0;
    ASSERT_EQ(read(ready[0], &saved, 1), 1);  // the first save is on disk however slow the start was
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    const auto bytes = engine::FileIo::Read(root / "data" / "Marrowtide.save");
    ASSERT_TRUE(bytes) << "round " << round;
    const GameData data = ProgressBoot::Decode(*bytes);
    EXPECT_TRUE(data.actualMoney == 0 || data.actualMoney == 1000) << data.actualMoney;
    EXPECT_EQ(data.perksData.GetListaPowerups(), PerkDefaults());
    EXPECT_EQ(data.levelsData.GetListaLivelli().size(), 10u);
    for (const auto& entry : std::filesystem::directory_iterator(root / "data")) {
      if (entry.path().filename().string().starts_with(".Marrowtide.save.tmp")) {
        ++killedMidWrite;
        std::filesystem::remove(entry.path());
      }
    }
  }
  // The kills must land inside writes often enough for the test to mean something.
  EXPECT_GT(killedMidWrite, 0);
  std::filesystem::remove_all(root);
}
