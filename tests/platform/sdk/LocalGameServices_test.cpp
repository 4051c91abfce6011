// The local game services' store on disk: kept in memory, written at the saves.
#include "platform/sdk/LocalGameServices.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testsupport::LogSearch;
using testsupport::ScratchFolder;

class LocalGameServicesDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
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
    LocalGameServices services(cloud);
    Change(services);
  }
  ExpectChangesOnDisk();
}

TEST_F(LocalGameServicesDisk, NothingIsWrittenIntoADataFolderThatHasGone) {
  {
    LocalGameServices services(cloud);
    Change(services);
    std::filesystem::remove_all(cloud.parent_path());
  }
  EXPECT_TRUE(scratch.Entries().empty());
}

TEST_F(LocalGameServicesDisk, OversizedFilesAreRefusedUnread) {
  ASSERT_TRUE(FileIo::Write(cloud / "achievements.json", "{}"));
  std::filesystem::resize_file(cloud / "achievements.json", std::uintmax_t{2} << 30);
  std::filesystem::create_directories(cloud / "saves");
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
  services.IncrementAchievement("pirates", 5);
  EXPECT_EQ(services.Achievements().at("pirates").steps, std::numeric_limits<int>::max());
}


// What a store that was edited or damaged still gives: the entries of the right shape, or nothing.
struct OddStore {
  const char* name;
  std::string achievements;  // the file's bytes
  std::string scores;
  std::string kept;  // "id unlocked/steps;" per achievement, then "id=best;" per score
  bool damaged;      // said in the log
};

class LocalGameServicesOddStore : public LocalGameServicesDisk, public ::testing::WithParamInterface<OddStore> {};

TEST_P(LocalGameServicesOddStore, KeepsWhatItCanRead) {
  ASSERT_TRUE(FileIo::Write(cloud / "achievements.json", GetParam().achievements));
  ASSERT_TRUE(FileIo::Write(cloud / "leaderboards.json", GetParam().scores));
  LocalGameServices services(cloud);
  std::string kept;
  for (const auto& [id, achievement] : services.Achievements()) {
    kept += id + " " + std::to_string(achievement.unlocked) + "/" + std::to_string(achievement.steps) + ";";
  }
  for (const auto& [id, best] : services.BestScores()) kept += id + "=" + std::to_string(best) + ";";
  EXPECT_EQ(kept, GetParam().kept);
  EXPECT_EQ(LogSearch::ErrorContaining("is damaged"), GetParam().damaged);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Stores, LocalGameServicesOddStore,
    ::testing::Values(
        OddStore{"NotJson", R"({"a": {"steps": 1},)", "{\"s\": 1", "", true},
        OddStore{"NotAnObject", "[{\"steps\": 1}]", "7", "", true},
        OddStore{"NulBeforeTheEnd", "{\"a\": {\"steps\": 1}}\0}"s, "{}\0"s, "", true},
        OddStore{"InvalidUtf8", "{\"a\xff\": {\"steps\": 1}}", "{}", "", true},
        OddStore{"EntriesOfOtherShapes",
                 R"({"ok": {"unlocked": true, "steps": 3}, "text": "x", "partial": {"steps": 2},)"
                 R"( "wrong": {"unlocked": 1, "steps": 1.5}, "huge": {"steps": 2147483648}})",
                 R"({"s": 5, "t": "9", "u": 1.5, "big": 9000000000, "n": null})",
                 "huge 0/0;ok 1/3;partial 0/2;wrong 0/0;big=9000000000;s=5;", false},
        OddStore{"RepeatedNames", R"({"a": {"steps": 1}, "a": {"steps": 2}})", R"({"s": 1, "s": 4})",
                 "a 0/2;s=4;", false}),
    [](const ::testing::TestParamInfo<OddStore>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
