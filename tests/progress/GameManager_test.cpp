/*
 * Boots a GameManager inside a test runtime and checks how progress moves between memory, the
 * local save file and the cloud slot. A test prepares the files first, because Start is where they
 * are loaded, then acts on the store and decodes the bytes left on disk. Cloud requests are
 * answered while frames run, so the number of frames stepped decides whether a test looks before
 * or after the answer. Tests that boot twice on one folder end the first runtime before starting
 * the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

#include "platform/files/FileIo.h"
#include "progress/PerkDefaults.h"
#include "progress/SaveSystem.h"
#include "support/LogSearch.h"
#include "support/ProgressBoot.h"

using namespace brinewick;
using engine::LocalGameServices;
using engine::Log;
using engine::LogLevel;
using testsupport::ProgressBoot;

namespace {

// A snapshot as a player who has played a while would have it.
GameData MidGame(const LevelTable& table, int storedLevels) {
  // Copies the first storedLevels authored levels, so the count must not exceed the table's size.
  // With 4, levels 1 to 3 are unlocked, levels 1 and 2 are completed, and level 4 is neither.
  GameData data;
  data.actualMoney = 4321;
  for (int i = 0; i < storedLevels; ++i) {
    Level level = table.levels[static_cast<std::size_t>(i)];
    level.isUnlocked = i < 3;
    level.isCompleted = i < 2;
    level.pirateTarget = 999;  // stored values other than the flags never win over the authored ones
    data.levelsData.AddLivello(level);
  }
  for (Perk perk : PerkDefaults()) {
    if (perk.type == PerkType::LIFE) {
      // Level, price and skill value are progress and must survive a load; the changed name must
      // not.
      perk.actualLevel = 3;
      perk.actualPrice = 9999999;
      perk.actualSkillValue = 4.0f;
      perk.name = "renamed";
    }
    data.perksData.AddPowerup(perk);
  }
  data.mystery = table.mystery;
  // The optional was filled by the assignment above, so it can be dereferenced here.
  data.mystery->isUnlocked = true;
  return data;
}

// A data folder whose only progress is the cloud slot an earlier device left.
struct CloudOnlyInstall {
  // Removes anything left under the same process id before building the folder. Fatal assertions
  // cannot be used in a constructor, so a failed write is recorded and the test goes on.
  CloudOnlyInstall() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(cloudSlot.parent_path());
    GameData data;
    data.actualMoney = 777;
    EXPECT_TRUE(engine::FileIo::Replace(cloudSlot, ProgressBoot::Encode(data)));
  }
  // Tests declare the install before the ProgressBoot that uses it. Destruction runs in reverse,
  // so the runtime is gone before its folder is removed.
  ~CloudOnlyInstall() { std::filesystem::remove_all(root); }
  // Reads the slot from disk rather than asking a runtime, so it shows what has really been
  // written.
  std::int32_t CloudCoins() const { return ProgressBoot::Decode(*engine::FileIo::Read(cloudSlot)).actualMoney; }

  // Must stay declared before cloudSlot, which is built from it: members are initialised in
  // declaration order. The process id keeps test processes running side by side out of each
  // other's folders.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("brinewick-fresh-" + std::to_string(::getpid()));
  std::filesystem::path cloudSlot = root / "data" / "cloud" / "saves" / "54657374.bin";
};

}  // namespace

TEST(ProgressStore, FirstStartHasDefaultsLogsTheMissingSaveAndAsksTheCloud) {
  ProgressBoot boot;
  // Emptied just before Start, so the message found below comes from this load.
  Log::Clear();
  boot.Start();
  GameManager& store = boot.Store();
  EXPECT_EQ(store.actualMoney, 0);
  EXPECT_EQ(store.listaPowerups, PerkDefaults());
  EXPECT_EQ(store.levels, boot.table.levels);
  EXPECT_EQ(store.mysteryLevel, boot.table.mystery);
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "Save doesn't exist"));
  EXPECT_TRUE(boot.Services().isSigned);
  EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));  // loading writes nothing
}

TEST(ProgressStore, MergesAnOlderSaveWithFewerLevelsByPosition) {
  ProgressBoot boot;
  // Four stored levels are fewer than the table holds, so the merge has to take some levels from
  // the save and the others from the table.
  boot.WriteSave(MidGame(boot.table, 4));
  boot.Start();
  GameManager& store = boot.Store();
  EXPECT_EQ(store.actualMoney, 4321);
  for (std::size_t i = 0; i < store.levels.size(); ++i) {
    const Level& authored = boot.table.levels[i];
    // Index 2 is unlocked by the save and index 3 is locked by it; from index 4 on there is no
    // stored entry and the authored flag stands.
    EXPECT_EQ(store.levels[i].isUnlocked, i < 4 ? i < 3 : authored.isUnlocked) << i;
    EXPECT_EQ(store.levels[i].isCompleted, i < 2) << i;
    // The save holds 999 here, so a match with the table shows that only the flags were taken.
    EXPECT_EQ(store.levels[i].pirateTarget, authored.pirateTarget) << i;
  }
  const Perk& life = store.GetPerksData(PerkType::LIFE);
  EXPECT_EQ(life.actualLevel, 3);
  EXPECT_EQ(life.actualPrice, 9999999);
  EXPECT_EQ(life.actualSkillValue, 4.0f);
  EXPECT_EQ(life.name, "Life");  // names and limits come from the defaults
  EXPECT_EQ(life.maxLevel, 3);
  EXPECT_TRUE(store.mysteryLevel.isUnlocked);
}

TEST(ProgressStore, ASaveWithoutTheEndlessRecordOrWithExtraEntries) {
  ProgressBoot boot;
  GameData data = MidGame(boot.table, static_cast<int>(boot.table.levels.size()));
  // Goes in after a full set of stored levels, so its position has no authored counterpart and it
  // must be dropped. The added perk is likewise one more than the five defaults.
  data.levelsData.AddLivello(Level{.num = 99, .isUnlocked = true});
  data.perksData.AddPowerup(Perk("Extra", "", 9, 1, 1.0f, PerkType::BOAT));
  // With no stored record to merge, the endless level must keep its authored unlock state.
  data.mystery.reset();
  boot.WriteSave(data);
  boot.Start();
  EXPECT_EQ(boot.Store().levels.size(), boot.table.levels.size());
  EXPECT_EQ(boot.Store().listaPowerups.size(), 5u);
  EXPECT_EQ(boot.Store().mysteryLevel.isUnlocked, boot.table.mystery.isUnlocked);
}

TEST(ProgressStore, SetLevelCompletedAchievesOnceUnlocksTheNextAndAlwaysSaves) {
  ProgressBoot boot;
  boot.Start();
  GameManager& store = boot.Store();
  const int last = static_cast<int>(store.levels.size());
  auto& cloud = boot.runtime.LocalServices();

  store.SetLevelCompleted(1);
  // Level numbers start at 1 while lists start at 0: level 1 goes with levelAchievements[0], and
  // level last with index last - 1 in the saved list.
  EXPECT_TRUE(store.GetLevel(1).isCompleted);
  EXPECT_TRUE(store.GetLevel(2).isUnlocked);
  EXPECT_TRUE(cloud.Achievements()[boot.config.levelAchievements[0]].unlocked);
  // Deleting the file lets its return prove that the repeated call saved again.
  std::filesystem::remove(boot.SaveFile());

  store.SetLevelCompleted(1);  // again: no new achievement, still a save
  EXPECT_TRUE(std::filesystem::exists(boot.SaveFile()));
  EXPECT_EQ(cloud.Achievements().size(), 1u);

  store.SetLevelCompleted(last);
  EXPECT_TRUE(store.GetLevel(last).isCompleted);
  EXPECT_FALSE(store.mysteryLevel.isUnlocked);  // the last level unlocks nothing
  // One past the end and zero are the nearest invalid numbers on either side of the valid range 1
  // to last.
  EXPECT_THROW(store.SetLevelCompleted(last + 1), std::out_of_range);
  EXPECT_THROW(store.GetLevel(0), std::out_of_range);
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).levelsData.GetListaLivelli()[static_cast<std::size_t>(last - 1)].isCompleted,
            true);
}

TEST(ProgressStore, MoneyOperations) {
  ProgressBoot boot;
  boot.Start();
  GameManager& store = boot.Store();
  Stats& stats = boot.Statistics();

  store.AddActualMoney(1000);  // match earnings: statistics, no file
  EXPECT_EQ(store.GetMoney(), 1000);
  EXPECT_EQ(stats.totalMoneyEarned, 1000);
  EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));

  store.AddMoneyPurchased(1000);  // wheel prizes: file, no statistics
  EXPECT_EQ(stats.totalMoneyEarned, 1000);
  // A save holds the whole balance, so the 1000 earned earlier without a save reaches the file
  // together with this 1000.
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 2000);

  store.RemoveMoney(2500);  // unchecked: the balance may go negative
  EXPECT_EQ(store.GetActualMoney(), -500);
  EXPECT_FALSE(store.VerifyEnoughMoney(1));
  // A price equal to the balance counts as affordable, even below zero.
  EXPECT_TRUE(store.VerifyEnoughMoney(-500));
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, -500);
}

TEST(ProgressStore, ALateCloudCopyReplacesTheBalanceAndNotifiesSubscribersInOrder) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("brinewick-cloud-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  {
    // An earlier device left a cloud copy.
    ProgressBoot earlier(root);
    earlier.Start();
    earlier.Store().AddMoneyPurchased(777);
    // The cloud copy is sent while frames run, so these must pass before this runtime ends.
    earlier.Frames(3);
    std::filesystem::remove(earlier.SaveFile());  // as on a fresh install
  }
  ProgressBoot boot(root);
  // The delay outlasts the two frames of Start, which leaves time to earn money while the fetch is
  // still pending.
  boot.runtime.LocalServices().SetReplyDelay(20);
  boot.Start(2);
  boot.Store().AddActualMoney(50);  // earned before the copy arrives
  // The events take a component along with each callback, so an empty one is enough to subscribe.
  struct Subscriber : engine::Component {};
  auto& levelBox = boot.runtime.CreateObject("box").AddComponent<Subscriber>();
  auto& perkEntry = boot.runtime.CreateObject("perk").AddComponent<Subscriber>();
  std::vector<std::string> calls;
  // Perks subscribe before levels, yet levels must be called first: the order comes from the
  // store, not from who subscribed earlier.
  GameManager::LoadPerkValuesCloud.Add(perkEntry, [&] { calls.push_back("perks"); });
  GameManager::LoadLevelsProgressCloud.Add(levelBox, [&] { calls.push_back("levels"); });
  boot.Frames(60);
  // The copy replaces the balance: 777, not 777 + 50 = 827.
  EXPECT_EQ(boot.Store().actualMoney, 777);
  EXPECT_EQ(calls, (std::vector<std::string>{"levels", "perks"}));
  EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));  // merging a cloud copy does not save
  std::filesystem::remove_all(root);
}

TEST(ProgressStore, AnUnreadableCloudCopyIsIgnoredAndKeptAsideBeforeTheNextSave) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("brinewick-cloud2-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  {
    ProgressBoot earlier(root);
    earlier.Start();
    // Goes straight to the game services under the slot name "Test", bypassing the store's
    // encoding. The text ends up in the slot file that is read at the end of this test.
    earlier.runtime.LocalServices().SaveGame("Test", "not a save", {}, [](const engine::ServiceResult&) {});
    earlier.Frames(2);
  }
  {
    ProgressBoot boot(root);
    Log::Clear();
    // Five frames are enough for the fetch to be answered, so the failed read is already in the
    // log when it is checked.
    boot.Start(5);
    EXPECT_EQ(boot.Store().actualMoney, 0);
    EXPECT_EQ(boot.Store().listaPowerups, PerkDefaults());
    EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("Cloud save couldn't be loaded"));

    // The copy that could not be read is kept, not saved over unread.
    boot.Store().AddMoneyPurchased(5);
    // Gives the new cloud copy time to be written; the old content must have been set aside by
    // then.
    boot.Frames(3);
    const std::filesystem::path slot = root / "data" / "cloud" / "saves" / "54657374.bin";
    EXPECT_EQ(engine::FileIo::Read(slot.string() + ".corrupt"), "not a save");
    EXPECT_EQ(ProgressBoot::Decode(*engine::FileIo::Read(slot)).actualMoney, 5);
  }
  std::filesystem::remove_all(root);
}

TEST(ProgressStore, AnUnreadableSaveKeepsDefaultsAndIsKeptAsideBeforeTheNextSave) {
  ProgressBoot boot;
  boot.WriteSaveBytes("\x00\x01\x00\x00\x00\xff\xff garbage");
  boot.Start();
  EXPECT_EQ(boot.Store().actualMoney, 0);
  // Taken after loading and before the first save, so it is what the set-aside file has to match.
  const std::string damaged = boot.ReadSaveBytes();
  boot.Store().AddMoneyPurchased(10);
  std::filesystem::path aside = boot.SaveFile();
  aside += ".corrupt";
  EXPECT_EQ(engine::FileIo::Read(aside), damaged);
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 10);
  // The save on disk is readable by now. Setting it aside as well would overwrite the damaged
  // bytes that were kept.
  boot.Store().AddMoneyPurchased(10);  // only once
  EXPECT_EQ(engine::FileIo::Read(aside), damaged);
}

struct DamagedSave {
  const char* name;
  // Receives the path of the save file and runs after the ProgressBoot is built but before Start,
  // so the load meets the damaged file.
  std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must share a namespace with the type.
// Without it, a failure would show the parameter as raw bytes.
void PrintTo(const DamagedSave& value, std::ostream* out) { *out << value.name; }

class ProgressStoreDamagedSave : public testing::TestWithParam<DamagedSave> {};

// A save that cannot be read is no save: the cloud copy is asked for, as on a fresh install.
TEST_P(ProgressStoreDamagedSave, BesideACloudCopyTakesTheCopyAndKeepsTheSaveAside) {
  CloudOnlyInstall install;
  ProgressBoot boot(install.root);
  GetParam().make(boot.SaveFile());
  // Sizes are compared instead of contents because one of the cases is 64 MiB long.
  const std::uintmax_t damagedSize = std::filesystem::file_size(boot.SaveFile());
  boot.Start(60);
  EXPECT_EQ(boot.Store().actualMoney, 777);
  boot.Store().AddMoneyPurchased(10);
  boot.Frames(3);
  // The damaged save must not hold back later ones: 777 from the cloud plus 10 gives 787, both in
  // the file and in the slot.
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 787);
  EXPECT_EQ(install.CloudCoins(), 787);
  std::filesystem::path aside = boot.SaveFile();
  aside += SaveSystem::CORRUPT_SUFFIX;
  EXPECT_EQ(std::filesystem::file_size(aside), damagedSize);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProgressStoreDamagedSave,
    testing::Values(DamagedSave{"Garbage",
                                [](const std::filesystem::path& save) {
                                  ASSERT_TRUE(engine::FileIo::Write(save, "\x00\x01\x00\x00\x00\xff\xff garbage"));
                                }},
                    DamagedSave{"Truncated",
                                [](const std::filesystem::path& save) {
                                  GameData data;
                                  data.actualMoney = 350;
                                  // Keeps the first 60 bytes of a valid encoding, so the beginning
                                  // is right and the rest is absent.
                                  ASSERT_TRUE(engine::FileIo::Write(save, ProgressBoot::Encode(data).substr(0, 60)));
                                }},
                    DamagedSave{"TooLarge",
                                [](const std::filesystem::path& save) {
                                  ASSERT_TRUE(engine::FileIo::Write(save, "x"));
                                  // resize_file needs an existing file, hence the one-byte write
                                  // before it. It then extends the file to 67108864 bytes without
                                  // building that much content in memory.
                                  std::filesystem::resize_file(save, std::uintmax_t{64} << 20);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressStore, AFailedLocalWriteSendsNoCloudCopy) {
  ProgressBoot boot;
  boot.Start();
  // A directory at the save path makes the local write fail. The cloud copy depends on that write,
  // while the balance in memory keeps the purchase.
  std::filesystem::create_directories(boot.SaveFile());  // a folder where the file should go
  boot.Store().AddMoneyPurchased(5);
  boot.Frames(3);
  EXPECT_TRUE(boot.runtime.LocalServices().SavedGames().empty());
  EXPECT_EQ(boot.Store().actualMoney, 5);
}

TEST(ProgressStore, SaveFileAndCloudPayloadAreTheSameBytes) {
  ProgressBoot boot;
  boot.Start();
  boot.Store().AddActualMoney(123);
  // Match earnings do not save by themselves, so the save is asked for explicitly.
  boot.Store().SaveGame();
  boot.Frames(3);
  const auto cloud = engine::FileIo::Read(boot.runtime.Folders().Data() / "cloud" / "saves" / "54657374.bin");
  // Read gives an optional, so a missing slot file compares unequal and fails here too.
  EXPECT_EQ(cloud, boot.ReadSaveBytes());
  EXPECT_EQ(boot.Decode(*cloud).actualMoney, 123);
}

TEST(ProgressStore, ASecondStoreDestroysItselfAndTheFirstKeepsItsState) {
  ProgressBoot boot;
  boot.Start();
  boot.Store().AddActualMoney(42);
  // Remembered before the scene loads, to tell the surviving store from a replacement. The frames
  // that follow leave time for a duplicate to be removed.
  GameManager* first = GameManager::instance;
  boot.runtime.LoadScene("Intro");
  boot.Frames(2);
  EXPECT_EQ(GameManager::instance, first);
  EXPECT_EQ(boot.Store().actualMoney, 42);
  EXPECT_EQ(boot.runtime.FindComponentsInScene<GameManager>().size(), 1u);
}

TEST(ProgressStore, LeavingTheAppSavesProgressAndStatistics) {
  // Each way of leaving gets its own runtime, so a file written by one cannot satisfy the checks
  // of the other.
  for (bool quitting : {false, true}) {
    ProgressBoot boot;
    boot.Start();
    boot.Store().AddActualMoney(250);  // match earnings: not saved by themselves
    boot.Statistics().pirateSaved = 7;
    EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));
    if (quitting) {
      boot.runtime.NotifyApplicationQuitting();
    } else {
      boot.runtime.NotifyApplicationPaused(false);  // coming back saves nothing
      EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));
      boot.runtime.NotifyApplicationPaused(true);
    }
    EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 250);
    // Statistics are kept in the settings, not in the save file, so leaving has to write both.
    EXPECT_EQ(boot.runtime.GetSettings().GetInt("pirateSaved"), 7);
  }
}

// How a fresh install is left before its cloud fetch has answered.
struct EarlyExit {
  const char* name;
  bool pause;  // to the background and back (the fetch then answers); otherwise quit and start again
};

void PrintTo(const EarlyExit& value, std::ostream* out) { *out << value.name; }

class ProgressStoreFreshInstall : public testing::TestWithParam<EarlyExit> {};

TEST_P(ProgressStoreFreshInstall, LeavingBeforeTheCloudAnswersWritesNothingAndTheCopyIsKept) {
  CloudOnlyInstall install;
  {
    ProgressBoot boot(install.root);
    // One frame is too few for the reply. Saving now would store the default balance of 0 and
    // could send it over the 777 in the cloud.
    boot.Start(1);  // the fetch is still in flight
    if (GetParam().pause) {
      boot.runtime.NotifyApplicationPaused(true);
    } else {
      boot.runtime.NotifyApplicationQuitting();
    }
    EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));
    EXPECT_EQ(install.CloudCoins(), 777);
    if (GetParam().pause) {
      boot.runtime.NotifyApplicationPaused(false);
      // The fetch survives the trip to the background and is answered within these frames.
      boot.Frames(60);
      EXPECT_EQ(boot.Store().actualMoney, 777);
      // Merging the cloud copy writes no file, so leaving is what puts the 777 on disk.
      boot.runtime.NotifyApplicationQuitting();
      EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 777);
    }
  }
  // After the quit case there is no local save, so this start has to fetch the copy again; after
  // the pause case it finds the file written above.
  ProgressBoot next(install.root);
  next.Start(60);
  EXPECT_EQ(next.Store().actualMoney, 777);
  next.runtime.NotifyApplicationQuitting();
  // Lets a cloud write, if leaving caused one, finish before the slot is read.
  next.Frames(3);
  EXPECT_EQ(next.Decode(next.ReadSaveBytes()).actualMoney, 777);
  EXPECT_EQ(install.CloudCoins(), 777);
}

INSTANTIATE_TEST_SUITE_P(Exits, ProgressStoreFreshInstall,
                         testing::Values(EarlyExit{"Quit", false}, EarlyExit{"Pause", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressStore, ASaveAskedForBeforeTheCloudAnswersWaitsForItsAnswer) {
  ProgressBoot boot;
  // Keeps the fetch pending through Start(2) and the purchase, while the 60 frames further down
  // outlast it.
  boot.runtime.LocalServices().SetReplyDelay(20);
  boot.Start(2);
  boot.Store().AddMoneyPurchased(100);
  EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));  // the cloud may still hold progress
  boot.Frames(60);                                          // it holds none: the held save is made
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 100);
}

TEST(ProgressStore, LeavingTheAppRewritesTheSaveOnlyWhenProgressChanged) {
  ProgressBoot boot;
  // It holds four levels with a pirateTarget of 999, which a load replaces, so rewriting the save
  // would change its bytes.
  const std::string older = ProgressBoot::Encode(MidGame(boot.table, 4));  // not what the store would write
  boot.WriteSaveBytes(older);
  boot.Start();
  boot.runtime.NotifyApplicationPaused(true);
  boot.runtime.NotifyApplicationQuitting();
  // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
  EXPECT_TRUE(boot.ReadSaveBytes() == older) << "the unchanged save was rewritten";

  // Level 4 is locked in this save. The flag is set through the returned reference, so no store
  // method is told of the change and it has to be noticed when the app is left.
  boot.Store().GetLevel(4).isUnlocked = true;  // as the level map changes the records it holds
  boot.runtime.NotifyApplicationPaused(true);
  const std::string changed = boot.ReadSaveBytes();
  EXPECT_TRUE(boot.Decode(changed).levelsData.GetListaLivelli()[3].isUnlocked);
  boot.runtime.NotifyApplicationQuitting();
  // The pause above has already saved the change, so quitting must leave the file as it is.
  EXPECT_TRUE(boot.ReadSaveBytes() == changed);
}

TEST(ProgressStore, LeavingTheAppWritesTheGameServicesStoreAndNothingElseDoes) {
  ProgressBoot boot;
  boot.Start();
  const std::filesystem::path achievements = boot.runtime.Folders().Data() / "cloud" / "achievements.json";
  for (int rescue = 0; rescue < 3; ++rescue) boot.Services().IncrementPirateCount();
  boot.Store().AddMoneyPurchased(1);  // a progress save in a frame
  boot.Frames(3);
  EXPECT_FALSE(std::filesystem::exists(achievements));
  boot.runtime.NotifyApplicationPaused(true);
  // A second LocalGameServices opened on the same folder sees what is on disk, not the counts held
  // in memory by the running one. The three increments must show as 3 steps.
  EXPECT_EQ(engine::LocalGameServices(achievements.parent_path()).Achievements().at(boot.config.pirateCountAchievement).steps, 3);
}

// Money arithmetic at the 32-bit edges, which a hostile save can put a balance next to.
struct MoneyEdge {
  const char* name;
  std::int32_t balance;
  // A plain function pointer, so the test can recognise Earn by comparing addresses.
  void (*operation)(GameManager&, std::int32_t);
  std::int32_t amount;
  std::int32_t expected;
};

constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();

// These wrappers give three member functions one signature, so they fit the same table column.
void Earn(GameManager& store, std::int32_t value) { store.AddActualMoney(value); }
void Purchase(GameManager& store, std::int32_t value) { store.AddMoneyPurchased(value); }
void Spend(GameManager& store, std::int32_t value) { store.RemoveMoney(value); }

void PrintTo(const MoneyEdge& value, std::ostream* out) { *out << value.name; }

class ProgressStoreMoneyEdges : public testing::TestWithParam<MoneyEdge> {};

TEST_P(ProgressStoreMoneyEdges, SaturateInsteadOfWrapping) {
  const MoneyEdge& edge = GetParam();
  ProgressBoot boot;
  boot.Start();
  // Set directly, so the starting balance neither saves nor touches the statistics. The earned
  // total starts at the same value, so one expected result serves for both.
  boot.Store().actualMoney = edge.balance;
  boot.Statistics().totalMoneyEarned = edge.balance;
  edge.operation(boot.Store(), edge.amount);
  EXPECT_EQ(boot.Store().GetMoney(), edge.expected);
  // Earning is the operation that also counts towards the statistics, so the total is checked for
  // it alone.
  if (edge.operation == &Earn) {
    EXPECT_EQ(boot.Statistics().totalMoneyEarned, edge.expected);
  }
}

// MAX - 10 plus 10 reaches 2147483647 exactly, while MAX - 5 plus 10 would pass it by 5 and stops
// there. Spending MIN from a balance of 0 means adding 2147483648, one more than the type can
// hold, so the result is MAX. The last case stays within range and shows that saturation does not
// stop a balance from going below zero: 5 - 10 = -5.
INSTANTIATE_TEST_SUITE_P(
    Edges, ProgressStoreMoneyEdges,
    testing::Values(MoneyEdge{"EarnBelowTheTop", MAX - 10, &Earn, 10, MAX},
                    MoneyEdge{"EarnPastTheTop", MAX - 5, &Earn, 10, MAX},
                    MoneyEdge{"LoseToTheBottom", MIN + 5, &Earn, -10, MIN},
                    MoneyEdge{"PurchasePastTheTop", MAX, &Purchase, MAX, MAX},
                    MoneyEdge{"SpendPastTheBottom", MIN + 5, &Spend, 10, MIN},
                    MoneyEdge{"SpendANegativePricePastTheTop", 0, &Spend, MIN, MAX},
                    MoneyEdge{"SpendIntoTheNegative", 5, &Spend, 10, -5}),
    [](const auto& info) { return std::string(info.param.name); });
