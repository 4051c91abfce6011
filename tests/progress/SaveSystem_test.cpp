// The save file on disk: what the store does with damaged, oversized or odd files and with leftovers.
#include "progress/SaveSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ProgressBoot.h"

using namespace brinewick;
using testsupport::LogSearch;
using testsupport::ProgressBoot;

namespace {

// += appends to the file name itself, giving "Marrowtide.save.corrupt"; the / operator would name
// a file inside a folder instead.
std::filesystem::path Aside(const ProgressBoot& boot, const std::string& suffix) {
  std::filesystem::path aside = boot.SaveFile();
  aside += suffix;
  return aside;
}

// Several ProgressBoot objects on the same root act as successive runs on one device: what one
// leaves on disk, its cloud copy included, the next one finds.
class SaveFiles : public testing::Test {
 protected:
  // Clears what a run that never reached TearDown left under the same process id, and the log,
  // since the tests search it for error lines.
  void SetUp() override {
    std::filesystem::remove_all(root);
    engine::Log::Clear();
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::filesystem::path root = std::filesystem::temp_directory_path() / ("brinewick-saves-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(SaveFiles, EachDamagedSaveIsKeptUnderItsOwnNameTheOldestDropped) {
  for (const char* damaged : {"first damaged save", "second", "third", "fourth"}) {
    ProgressBoot boot(root);
    boot.WriteSaveBytes(damaged);
    boot.Start(10);  // counted as no save: the cloud copy of the run before is taken
    // Read rather than fixed, because the coins carried over by the cloud copy grow from run to
    // run.
    const int before = boot.Store().actualMoney;
    boot.Store().AddMoneyPurchased(1);
    EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, before + 1);
  }
  // Not started: it is here for its save path, so the files stay as the fourth run left them.
  ProgressBoot boot(root);
  // The newest copy has no number and each new one pushes the others up by one. The fourth moves
  // "third" to .1 and "second" to .2, and the first is dropped.
  EXPECT_EQ(engine::FileIo::Read(Aside(boot, ".corrupt")), "fourth");
  EXPECT_EQ(engine::FileIo::Read(Aside(boot, ".corrupt.1")), "third");
  EXPECT_EQ(engine::FileIo::Read(Aside(boot, ".corrupt.2")), "second");
  EXPECT_FALSE(std::filesystem::exists(Aside(boot, ".corrupt.3")));
}

TEST_F(SaveFiles, ADamagedSaveThatCannotBeMovedAsideIsNotOverwritten) {
  ProgressBoot boot(root);
  boot.WriteSaveBytes("damaged");
  // A folder with something in it can be neither removed like a file nor replaced by a rename.
  std::filesystem::create_directories(Aside(boot, ".corrupt.2") / "in-the-way");  // the oldest copy cannot go
  boot.Start();
  boot.Store().AddMoneyPurchased(5);
  boot.Frames(3);
  EXPECT_EQ(boot.ReadSaveBytes(), "damaged");
  EXPECT_TRUE(LogSearch::ErrorContaining("couldn't be kept aside"));
  EXPECT_TRUE(boot.runtime.LocalServices().SavedGames().empty());  // no cloud copy for a save not made
  // The coins live on in memory although nothing was written, which is why the later save holds 5
  // + 5 = 10.
  EXPECT_EQ(boot.Store().actualMoney, 5);

  std::filesystem::remove_all(Aside(boot, ".corrupt.2"));
  boot.Store().AddMoneyPurchased(5);  // the next save tries again
  EXPECT_EQ(engine::FileIo::Read(Aside(boot, ".corrupt")), "damaged");
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 10);
}

// A save that is refused without being read: the store keeps its defaults, as for an undecodable one.
struct RefusedSave {
  const char* name;
  // Puts the odd file at the given path, whose folder must exist. It returns void so that ASSERT_
  // macros can be used inside.
  std::function<void(const std::filesystem::path&)> make;
  const char* reason;
};

// Lets GoogleTest print the case's name instead of the struct's raw bytes.
void PrintTo(const RefusedSave& value, std::ostream* out) { *out << value.name; }

// SaveFiles already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SaveFilesRefused : public SaveFiles, public testing::WithParamInterface<RefusedSave> {};

// Opening a pipe that has no writer can block, and /dev/zero never ends, so the kind of file has
// to be settled before any reading. Otherwise Start might not return.
TEST_P(SaveFilesRefused, AreRefusedAtOnceAndKeptAside) {
  ProgressBoot boot(root);
  std::filesystem::create_directories(boot.SaveFile().parent_path());
  GetParam().make(boot.SaveFile());
  boot.Start();
  EXPECT_TRUE(LogSearch::ErrorContaining(std::string("Save couldn't be loaded: ") + GetParam().reason));
  EXPECT_EQ(boot.Store().actualMoney, 0);
  EXPECT_TRUE(boot.runtime.LocalServices().SavedGames().empty());

  boot.Store().AddMoneyPurchased(3);
  // symlink_status looks at the entry itself, so a link counts as kept whatever it points to.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Aside(boot, ".corrupt"))));
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveFilesRefused,
    testing::Values(RefusedSave{"SparseTwoGigabytes",
                                [](const std::filesystem::path& save) {
                                  // resize_file needs an existing file. It then grows this one
                                  // byte to 2147483648, mostly a hole that takes no disk space
                                  // where the file system supports that.
                                  ASSERT_TRUE(engine::FileIo::Write(save, "x"));
                                  std::filesystem::resize_file(save, std::uintmax_t{2} << 30);
                                },
                                "the save file is too large"},
                    RefusedSave{"Pipe", [](const std::filesystem::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
                                "the save is not a regular file"},
                    RefusedSave{"EndlessDevice",
                                [](const std::filesystem::path& save) { std::filesystem::create_symlink("/dev/zero", save); },
                                "the save is not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFiles, AnEmptyCloudPayloadIsNoCopyRatherThanADecodingError) {
  const std::filesystem::path slot = root / "data" / "cloud" / "saves" / "54657374.bin";
  std::filesystem::create_directories(slot.parent_path());
  // The slot exists but holds no bytes, so the cloud lists a save with nothing to decode.
  ASSERT_TRUE(engine::FileIo::Write(slot, ""));
  ProgressBoot boot(root);
  boot.Start(6);  // sign-in, the list, then the slot's bytes
  EXPECT_FALSE(LogSearch::ErrorContaining("Cloud save couldn't be loaded"));
  EXPECT_EQ(SaveSystem::ConvertFromByteToData(std::string()), std::nullopt);
  boot.Store().AddMoneyPurchased(4);  // the cloud answered: saves go through
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, 4);
}

TEST_F(SaveFiles, TemporariesOfAKilledSaveAreRemovedAtStart) {
  // Yields a process id that was real and is now dead. waitpid matters: until the child is reaped,
  // its id still belongs to a zombie. _exit keeps the child from running the test program's exit
  // handlers or flushing its copied buffers.
  const pid_t killed = ::fork();
  if (killed == 0) ::_exit(0);
  ::waitpid(killed, nullptr, 0);
  const std::filesystem::path leftover = root / "data" / (".Marrowtide.save.tmp-" + std::to_string(killed) + "-0");
  std::filesystem::create_directories(leftover.parent_path());
  ASSERT_TRUE(engine::FileIo::Write(leftover, "half a save"));
  ProgressBoot boot(root);
  boot.Start();
  EXPECT_FALSE(std::filesystem::exists(leftover));
}
