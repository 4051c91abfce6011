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

// Gives a test an empty cloud folder and a quiet, cleared log. Tests place files there before they
// construct a provider, or read what one left behind through a second provider over the same
// folder.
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
  // Asks a new provider, so the values can come from the files alone. at() throws for a missing
  // entry, which gtest reports as a failure of the test.
  void ExpectChangesOnDisk() const {
    LocalGameServices reread(cloud);
    EXPECT_EQ(reread.Achievements().at("pirates").steps, 50);
    EXPECT_TRUE(reread.Achievements().at("level1").unlocked);
    EXPECT_EQ(reread.BestScore("mystery"), 42);
  }

  // Has to stay above cloud, whose path is built from it.
  ScratchFolder scratch;
  std::filesystem::path cloud = scratch.Path() / "data" / "cloud";
};

TEST_F(LocalGameServicesDisk, ChangesStayInMemoryUntilFlushed) {
  LocalGameServices services(cloud);
  Change(services);
  // Saving a game goes to its own slot file and must not make the provider write the two stores as
  // well.
  services.SaveGame("Test", "progress", {}, [](const ServiceResult&) {});  // a progress save in a frame
  EXPECT_EQ(services.Achievements().at("pirates").steps, 50);
  EXPECT_EQ(services.BestScore("mystery"), 42);
  EXPECT_FALSE(std::filesystem::exists(cloud / "achievements.json"));
  EXPECT_FALSE(std::filesystem::exists(cloud / "leaderboards.json"));

  services.Flush();
  // The provider is still alive here, so what is read back was written by Flush and not by the
  // destructor.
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
    // Takes the data folder away while changes are still unwritten. The destructor runs at the end
    // of this block and must drop them, not create the folder again.
    std::filesystem::remove_all(cloud.parent_path());
  }
  EXPECT_TRUE(scratch.Entries().empty());
}

TEST_F(LocalGameServicesDisk, OversizedFilesAreRefusedUnreadAndKeptAsideBeforeTheyAreWritten) {
  constexpr std::uintmax_t HUGE_STORE = std::uintmax_t{2} << 30;
  const std::uintmax_t hugeSlot = LocalGameServices::MAX_FILE_BYTES + 1;
  ASSERT_TRUE(FileIo::Write(cloud / "achievements.json", "{}"));
  // Grows the two-byte file to 2 GiB, that is 2147483648 bytes, without building the contents in
  // memory.
  std::filesystem::resize_file(cloud / "achievements.json", HUGE_STORE);
  std::filesystem::create_directories(cloud / "saves");
  const std::filesystem::path slot = cloud / "saves" / "54657374.bin";
  ASSERT_TRUE(FileIo::Write(slot, std::string(hugeSlot, 'x')));
  LocalGameServices services(cloud);
  EXPECT_TRUE(services.Achievements().empty());
  EXPECT_TRUE(LogSearch::ErrorContaining("too large"));

  ServiceResult loaded;
  auto owner = std::make_shared<char>();
  services.LoadSavedGame({"Test"}, owner, [&](const ServiceResult& result, const std::string&) { loaded = result; });
  // Results arrive through Poll, and owner has to be alive until then.
  for (int poll = 0; poll < 3; ++poll) services.Poll();
  EXPECT_FALSE(loaded.success);
  EXPECT_NE(loaded.message.find("too large"), std::string::npos) << loaded.message;

  services.UnlockAchievement("level1");
  services.Flush();
  // The slot is written by this call without a Flush. Here, as with the store above, the oversized
  // file is moved aside whole before the new one takes its name, which the sizes below confirm.
  services.SaveGame("Test", "progress", {}, [](const ServiceResult&) {});
  EXPECT_EQ(std::filesystem::file_size(cloud / "achievements.json.corrupt"), HUGE_STORE);
  EXPECT_EQ(std::filesystem::file_size(cloud / "saves" / "54657374.bin.corrupt"), hugeSlot);
  EXPECT_TRUE(LocalGameServices(cloud).Achievements().at("level1").unlocked);
  EXPECT_EQ(FileIo::Read(slot), "progress");
  EXPECT_EQ(services.SavedGames().size(), 1u);  // what is kept aside is no saved game
}

TEST_F(LocalGameServicesDisk, ASavedGameTheGameCouldNotReadIsKeptAsideOnceBeforeItIsSavedOver) {
  std::filesystem::create_directories(cloud / "saves");
  const std::filesystem::path slot = cloud / "saves" / "54657374.bin";
  ASSERT_TRUE(FileIo::Write(slot, "another device's damaged copy"));
  LocalGameServices services(cloud);
  // No one has called this slot unreadable, so it is replaced without a copy.
  services.SaveGame("Test", "read and merged: saved over", {}, [](const ServiceResult&) {});
  EXPECT_FALSE(std::filesystem::exists(cloud / "saves" / "54657374.bin.corrupt"));

  ASSERT_TRUE(FileIo::Write(slot, "another device's damaged copy"));
  services.SavedGameUnreadable("Test");
  services.SaveGame("Test", "first", {}, [](const ServiceResult&) {});
  // The first save used up the mark, so this one simply replaces good data. Had the mark stayed,
  // the text of the first save would have been kept aside too, under the name ending in .1.
  services.SaveGame("Test", "second", {}, [](const ServiceResult&) {});
  EXPECT_EQ(FileIo::Read(cloud / "saves" / "54657374.bin.corrupt"), "another device's damaged copy");
  EXPECT_FALSE(std::filesystem::exists(cloud / "saves" / "54657374.bin.corrupt.1"));
  EXPECT_EQ(FileIo::Read(slot), "second");
}

TEST_F(LocalGameServicesDisk, AnUnreadableSavedGameThatCannotBeKeptAsideIsNotSavedOver) {
  // A directory with something in it cannot be replaced by a rename or removed by a plain remove.
  // In its place among the kept copies it makes keeping the slot aside fail, although the first
  // name is free.
  std::filesystem::create_directories(cloud / "saves" / "54657374.bin.corrupt.2" / "in-the-way");
  const std::filesystem::path slot = cloud / "saves" / "54657374.bin";
  ASSERT_TRUE(FileIo::Write(slot, "damaged"));
  LocalGameServices services(cloud);
  services.SavedGameUnreadable("Test");
  ServiceResult saved;
  auto owner = std::make_shared<char>();
  services.SaveGame("Test", "progress", owner, [&](const ServiceResult& result) { saved = result; });
  for (int poll = 0; poll < 3; ++poll) services.Poll();
  EXPECT_FALSE(saved.success);
  // With no copy made, the save has to give up and leave the damaged bytes, which may be all that
  // remains of the game.
  EXPECT_EQ(FileIo::Read(slot), "damaged");
}

TEST_F(LocalGameServicesDisk, AnIncrementStopsAtTheLargestCount) {
  ASSERT_TRUE(FileIo::Write(cloud / "achievements.json",
                            "{\"pirates\": {\"steps\": " + std::to_string(std::numeric_limits<int>::max() - 1) + "}}"));
  // The stored count is one below the largest int, so adding 5 has to stop at the limit; a plain
  // signed addition would overflow, which is undefined.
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
  // Holding what was not read: said in the log, and kept aside before the file is written.
  bool achievementsDamaged;
  bool scoresDamaged;
};

class LocalGameServicesOddStore : public LocalGameServicesDisk, public ::testing::WithParamInterface<OddStore> {};

TEST_P(LocalGameServicesOddStore, KeepsWhatItCanRead) {
  ASSERT_TRUE(FileIo::Write(cloud / "achievements.json", GetParam().achievements));
  ASSERT_TRUE(FileIo::Write(cloud / "leaderboards.json", GetParam().scores));
  LocalGameServices services(cloud);
  std::string kept;
  for (const auto& [id, achievement] : services.Achievements()) {
    // to_string turns the flag into 0 or 1, so an unlocked achievement with 3 steps reads as ok
    // 1/3; in the expected text.
    kept += id + " " + std::to_string(achievement.unlocked) + "/" + std::to_string(achievement.steps) + ";";
  }
  for (const auto& [id, best] : services.BestScores()) kept += id + "=" + std::to_string(best) + ";";
  EXPECT_EQ(kept, GetParam().kept);
  // The log check covers both stores at once; which one was damaged is told apart below by its
  // kept copy.
  EXPECT_EQ(LogSearch::ErrorContaining("is damaged"), GetParam().achievementsDamaged || GetParam().scoresDamaged);

  // Both stores have to change, or Flush would have no reason to replace them and keep the damaged
  // ones aside.
  services.UnlockAchievement("level1");
  services.SubmitScore("mystery", 42, 0, {}, [](const ServiceResult&) {});
  services.Flush();
  const auto achievementsAside = FileIo::Read(cloud / "achievements.json.corrupt");
  const auto scoresAside = FileIo::Read(cloud / "leaderboards.json.corrupt");
  EXPECT_EQ(achievementsAside.has_value(), GetParam().achievementsDamaged);
  EXPECT_EQ(scoresAside.has_value(), GetParam().scoresDamaged);
  // A kept copy must equal the original byte for byte. With no copy, value_or supplies the
  // expected text and the check passes by itself.
  EXPECT_EQ(achievementsAside.value_or(GetParam().achievements), GetParam().achievements);
  EXPECT_EQ(scoresAside.value_or(GetParam().scores), GetParam().scores);
  LocalGameServices reread(cloud);
  EXPECT_TRUE(reread.Achievements().at("level1").unlocked);
  EXPECT_EQ(reread.BestScore("mystery"), 42);
}

using namespace std::string_literals;

// Text that does not parse as an object gives nothing, while an object gives whatever entries have
// the right shape. In EntriesOfOtherShapes a wrong field falls back to 0 but its achievement
// stays: 2147483648 is one past a 32-bit int, so huge reads 0/0. Scores hold more, so 9000000000
// is kept, while text, fractions and null are dropped. A repeated name takes its last value and
// counts as no damage. The s suffix in NulBeforeTheEnd keeps the zero byte, at which a plain
// literal would be cut off.
INSTANTIATE_TEST_SUITE_P(
    Stores, LocalGameServicesOddStore,
    ::testing::Values(
        OddStore{"NotJson", R"({"a": {"steps": 1},)", "{\"s\": 1", "", true, true},
        OddStore{"NotAnObject", "[{\"steps\": 1}]", "7", "", true, true},
        OddStore{"NulBeforeTheEnd", "{\"a\": {\"steps\": 1}}\0}"s, "{}\0"s, "", true, true},
        OddStore{"InvalidUtf8", "{\"a\xff\": {\"steps\": 1}}", "{}", "", true, false},
        OddStore{"EntriesOfOtherShapes",
                 R"({"ok": {"unlocked": true, "steps": 3}, "text": "x", "partial": {"steps": 2},)"
                 R"( "wrong": {"unlocked": 1, "steps": 1.5}, "huge": {"steps": 2147483648}})",
                 R"({"s": 5, "t": "9", "u": 1.5, "big": 9000000000, "n": null})",
                 "huge 0/0;ok 1/3;partial 0/2;wrong 0/0;big=9000000000;s=5;", true, true},
        OddStore{"RepeatedNames", R"({"a": {"unlocked": false, "steps": 1}, "a": {"unlocked": false, "steps": 2}})", R"({"s": 1, "s": 4})",
                 "a 0/2;s=4;", false, false},
        OddStore{"WholeAndReadable", R"({"a": {"unlocked": true, "steps": 0}})", R"({"s": 7})", "a 1/0;s=7;", false,
                 false}),
    [](const ::testing::TestParamInfo<OddStore>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
