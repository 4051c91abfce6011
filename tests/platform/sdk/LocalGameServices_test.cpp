// The local game services' store on disk: kept in memory, written at the saves.
#include "platform/sdk/LocalGameServices.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testsupport::LogSearch;
using testsupport::ScratchFolder;

// One provider writes into `cloud` and a fresh one over the same folder reads it, so a value held
// only in memory cannot pass for a stored one.
class LocalGameServicesDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    // The provider does not bring back a data folder that has gone, so the tests start with one in
    // place.
    std::filesystem::create_directories(cloud);
  }

  // Changes made on a provider, as a fresh one over the same folder reads them.
  static void Change(LocalGameServices& services) {
    for (int rescue = 0; rescue < 50; ++rescue) services.IncrementAchievement("pirates", 1);
    services.UnlockAchievement("level1");
    services.SubmitScore("mystery", 42, 0, {}, [](const ServiceResult&) {});
  }
  void ExpectChangesOnDisk() const {
    LocalGameServices reread(cloud);
    // at() throws when the entry is not there, so a file that was not written fails the test as
    // well.
    EXPECT_EQ(reread.Achievements().at("pirates").steps, 50);
    EXPECT_TRUE(reread.Achievements().at("level1").unlocked);
    EXPECT_EQ(reread.BestScore("mystery"), 42);
  }

  ScratchFolder scratch;
  std::filesystem::path cloud = scratch.Path() / "data" / "cloud";
};

TEST_F(LocalGameServicesDisk, ChangesStayInMemoryUntilFlushed) {
  LocalGameServices services(cloud);
  Change(services);
  // Saving a game leaves the achievements and scores in memory, so neither of their files may
  // exist before Flush.
  services.SaveGame("Test", "progress", {}, [](const ServiceResult&) {});  // a progress save in a frame
  EXPECT_EQ(services.Achievements().at("pirates").steps, 50);
  EXPECT_EQ(services.BestScore("mystery"), 42);
  EXPECT_FALSE(std::filesystem::exists(cloud / "achievements.json"));
  EXPECT_FALSE(std::filesystem::exists(cloud / "leaderboards.json"));

  services.Flush();
  ExpectChangesOnDisk();
}

TEST_F(LocalGameServicesDisk, ChangesAreWrittenWhenTheProviderGoes) {
  {
    // The inner scope ends the provider with its changes unflushed; its destructor has to write
    // them.
    LocalGameServices services(cloud);
    Change(services);
  }
  ExpectChangesOnDisk();
}

TEST_F(LocalGameServicesDisk, NothingIsWrittenIntoADataFolderThatHasGone) {
  {
    LocalGameServices services(cloud);
    Change(services);
    // The whole data folder goes while changes are pending, and the destructor must not create it
    // again.
    std::filesystem::remove_all(cloud.parent_path());
  }
  EXPECT_TRUE(scratch.Entries().empty());
}

TEST_F(LocalGameServicesDisk, OversizedFilesAreRefusedUnread) {
  ASSERT_TRUE(FileIo::Write(cloud / "achievements.json", "{}"));
  // Grows the file to 2 GiB, 2147483648 bytes, without writing them one by one. The wide type is
  // needed, as that number does not fit a 32-bit int.
  std::filesystem::resize_file(cloud / "achievements.json", std::uintmax_t{2} << 30);
  std::filesystem::create_directories(cloud / "saves");
  // One byte over the limit, in the file that LoadSavedGame reads for the slot Test.
  ASSERT_TRUE(FileIo::Write(cloud / "saves" / "54657374.bin", std::string(LocalGameServices::MAX_FILE_BYTES + 1, 'x')));
  LocalGameServices services(cloud);
  EXPECT_TRUE(services.Achievements().empty());
  EXPECT_TRUE(LogSearch::ErrorContaining("too large"));

  ServiceResult loaded;
  auto owner = std::make_shared<char>();
  services.LoadSavedGame({"Test"}, owner, [&](const ServiceResult& result, const std::string&) { loaded = result; });
  for (int poll = 0; poll < 3; ++poll) services.Poll();
  EXPECT_FALSE(loaded.success);
  EXPECT_NE(loaded.message.find("too large"), std::string::npos) << loaded.message;
}

TEST_F(LocalGameServicesDisk, AnIncrementStopsAtTheLargestCount) {
  ASSERT_TRUE(FileIo::Write(cloud / "achievements.json",
                            "{\"pirates\": {\"steps\": " + std::to_string(std::numeric_limits<int>::max() - 1) + "}}"));
  LocalGameServices services(cloud);
  // From 2147483646 only one more step fits; adding 5 outright would overflow, so the count stops
  // at 2147483647.
  services.IncrementAchievement("pirates", 5);
  EXPECT_EQ(services.Achievements().at("pirates").steps, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace engine
