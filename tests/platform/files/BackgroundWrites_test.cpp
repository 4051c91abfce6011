// Replaces handed to the background writer: read back at once, failures reported at the drain, the
// calls that change the same path ordered after them, and a writer killed at any moment leaving the old
// or the new file whole, in the order written, with every drained write on disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testsupport::LogSearch;
using testsupport::ScratchFolder;

// What is on disk, read past the writer (which answers FileIo's reads with what it has not yet written).
std::optional<std::string> OnDisk(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Save number `n`: its number on the first line, then bytes that differ from every other save's at
// every position, of a size of its own, so a mix or a cut is seen.
std::string Save(int n) {
  std::string bytes = "save " + std::to_string(n) + "\n";
  const std::size_t size = 24 * 1024 + static_cast<std::size_t>(n % 13) * 997;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>('!' + (i + static_cast<std::size_t>(n)) % 90);
  return bytes;
}

// The number of the whole save `bytes` holds, or none when it is not one.
std::optional<int> WholeSave(const std::optional<std::string>& bytes) {
  if (!bytes || !bytes->starts_with("save ")) return std::nullopt;
  const int n = std::atoi(bytes->c_str() + 5);
  if (n <= 0 || *bytes != Save(n)) return std::nullopt;
  return n;
}

class BackgroundWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override { EXPECT_TRUE(FileIo::Drain().empty()); }
  ScratchFolder folder;
  std::filesystem::path file = folder.Path() / "save";
};

TEST_F(BackgroundWrites, ReadsSeeTheNewestHandedOverBytesBeforeTheyReachTheDisk) {
  ASSERT_TRUE(FileIo::Replace(file, Save(1)));
  {
    FileIo::BackgroundWrites background;
    for (int n = 2; n <= 12; ++n) {
      ASSERT_TRUE(FileIo::Replace(file, Save(n)));
      EXPECT_EQ(FileIo::Read(file), Save(n)) << n;
      const FileIo::ReadResult capped = FileIo::ReadAtMost(file, Save(n).size());
      EXPECT_EQ(capped.status, FileIo::ReadStatus::OK);
      EXPECT_EQ(capped.bytes, Save(n));
    }
    EXPECT_EQ(FileIo::ReadAtMost(file, 100).status, FileIo::ReadStatus::TOO_LARGE);
  }
  EXPECT_TRUE(FileIo::Drain().empty());
  EXPECT_EQ(OnDisk(file), Save(12));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save"});
}

TEST_F(BackgroundWrites, AFolderThatCannotTakeTheFileIsRefusedAtOnce) {
  const std::filesystem::path nowhere = folder.Path() / "no-folder" / "save";
  FileIo::BackgroundWrites background;
  EXPECT_FALSE(FileIo::Replace(nowhere, "bytes"));
  EXPECT_TRUE(LogSearch::ErrorContaining("could not create a temporary file for " + nowhere.string()));
}

TEST_F(BackgroundWrites, AFailureAfterTheHandOverIsReportedAtTheDrainAndReadsThenSeeTheDisk) {
  // A name the folder takes, but too long for its temporary's: only the writer finds out.
  const std::filesystem::path overlong = folder.Path() / std::string(250, 'n');
  ASSERT_TRUE(FileIo::Write(overlong, "old"));
  {
    FileIo::BackgroundWrites background;
    EXPECT_TRUE(FileIo::Replace(overlong, "new"));
  }
  const std::vector<std::string> failures = FileIo::Drain();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("could not create a temporary file for " + overlong.string()), std::string::npos)
      << failures[0];
  EXPECT_TRUE(LogSearch::ErrorContaining(overlong.string()));
  EXPECT_EQ(FileIo::Read(overlong), "old");
  EXPECT_TRUE(FileIo::Drain().empty());  // reported once
  Log::Clear();
  EXPECT_FALSE(FileIo::Replace(overlong, "new"));  // outside, the caller waits and hears at once
  EXPECT_TRUE(LogSearch::ErrorContaining(overlong.string()));
}

// A call that changes the file right after a replace of it was handed over.
struct Follower {
  const char* name;
  std::function<bool(const std::filesystem::path&)> call;
  const char* moved;      // where the file ends up: "" for where it was
  std::string expected;   // what it holds there
};

void PrintTo(const Follower& value, std::ostream* out) { *out << value.name; }

class FollowingCalls : public BackgroundWrites, public ::testing::WithParamInterface<Follower> {};

TEST_P(FollowingCalls, WaitForTheHandedOverReplaceOfTheSamePath) {
  ASSERT_TRUE(FileIo::Replace(file, "old"));
  {
    FileIo::BackgroundWrites background;
    ASSERT_TRUE(FileIo::Replace(file, std::string(4 << 20, 'n')));  // big, so the call comes while it is written
    ASSERT_TRUE(GetParam().call(file));
  }
  EXPECT_TRUE(FileIo::Drain().empty());
  std::filesystem::path where = file;
  where += GetParam().moved;
  EXPECT_EQ(OnDisk(where), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FollowingCalls,
    ::testing::Values(
        Follower{"KeepAside", [](const auto& path) { return FileIo::KeepAside(path, ".bad", 2); }, ".bad",
                 std::string(4 << 20, 'n')},
        Follower{"Write", [](const auto& path) { return FileIo::Write(path, "written"); }, "", "written"},
        Follower{"Append", [](const auto& path) { return FileIo::Append(path, "+"); }, "",
                 std::string(4 << 20, 'n') + "+"}),
    [](const auto& info) { return std::string(info.param.name); });

// A child that saves and then copies each save (as the game writes its save and its cloud copy) through
// the background writer, drains every third pair and then says which pair it drained, until killed.
struct KillPoint {
  const char* name;
  int milliseconds;  // after the first drain
};

void PrintTo(const KillPoint& value, std::ostream* out) { *out << value.name; }

class KilledWriter : public BackgroundWrites, public ::testing::WithParamInterface<KillPoint> {
 protected:
  std::filesystem::path copy = folder.Path() / "copy";

  // The last pair the child said was drained, once it has been killed.
  int RunAndKill(std::chrono::microseconds after) {
    int drained[2];
    if (::pipe(drained) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(drained[0]);
      FileIo::BackgroundWrites background;
      for (int n = 1;; ++n) {
        if (!FileIo::Replace(file, Save(n)) || !FileIo::Replace(copy, Save(n))) ::_exit(2);
        if (n % 3 != 0) continue;
        if (!FileIo::Drain().empty()) ::_exit(3);
        if (::write(drained[1], &n, sizeof n) != sizeof n) ::_exit(4);
      }
    }
    ::close(drained[1]);
    int last = -1;
    if (::read(drained[0], &last, sizeof last) != sizeof last) ADD_FAILURE() << "the child never drained";
    std::this_thread::sleep_for(after);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed, status " << status;
    for (int n = 0; ::read(drained[0], &n, sizeof n) == sizeof n;) last = n;
    ::close(drained[0]);
    return last;
  }
};

TEST_P(KilledWriter, LeavesWholeFilesInTheOrderWrittenWithEveryDrainedOneThere) {
  constexpr int ROUNDS = 4;
  for (int round = 0; round < ROUNDS; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int drained = RunAndKill(std::chrono::milliseconds(GetParam().milliseconds) +
                                   std::chrono::microseconds(round * 433));
    const std::optional<int> saved = WholeSave(OnDisk(file));
    const std::optional<int> copied = WholeSave(OnDisk(copy));
    ASSERT_TRUE(saved && copied) << "a file holds a partial or mixed save";
    EXPECT_GE(*copied, drained) << "a drained save is missing";
    // The save is written before its copy: never behind it, never two ahead.
    EXPECT_TRUE(*saved == *copied || *saved == *copied + 1) << "save " << *saved << ", copy " << *copied;

    // The killed writer's lock is gone with it, so what it had half written is an orphan.
    FileIo::RemoveStaleTemporaries(folder.Path());
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"copy", "save"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledWriter,
                         ::testing::Values(KillPoint{"AtTheFirstDrain", 0}, KillPoint{"After1ms", 1},
                                           KillPoint{"After3ms", 3}, KillPoint{"After10ms", 10},
                                           KillPoint{"After30ms", 30}, KillPoint{"After100ms", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
