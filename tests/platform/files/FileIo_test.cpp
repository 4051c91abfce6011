/*
 * Checks FileIo's reads, writes, appends, replaces, kept-aside copies and temporary clean-up
 * against real files in a scratch folder. Most tests prepare a path, make one call, then compare
 * the bytes, the complete folder listing and the logged errors, so a leftover temporary or a stray
 * message fails them as well. Failures that cannot be staged in the test process itself, such as a
 * size limit, a kill in mid-write or a writer elsewhere, happen in forked children that report
 * through exit codes or pipes.
 */
#include "platform/files/FileIo.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/TemporaryFile.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testsupport::LogSearch;
using testsupport::ScratchFolder;

// Bytes that differ at every position from another pattern, so a mix of two is easy to detect.
std::string Pattern(std::size_t size, char seed) {
  std::string bytes(size, '\0');
  // Two seeds differ by the same amount at every index: 'o' and 'n' are one apart throughout. The
  // period of 251 does not divide the usual block sizes (4096 % 251 is 80), so a block that lands
  // at the wrong offset shows too.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + static_cast<char>(i % 251));
  return bytes;
}

class FileIoTest : public ::testing::Test {
 protected:
  // Several tests expect an exact number of errors, so those left by an earlier test in this
  // process must be cleared first.
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  ScratchFolder folder;
};

struct Writer {
  const char* name;
  // A plain function pointer is enough, as Write, Replace and Append share this signature; one
  // test body can then run over each of them.
  bool (*write)(const std::filesystem::path&, std::string_view);
};

void PrintTo(const Writer& value, std::ostream* out) { *out << value.name; }

struct RoundTripCase {
  const char* name;
  std::string bytes;
};

// Prints the name alone; the contents may run to three megabytes.
void PrintTo(const RoundTripCase& value, std::ostream* out) { *out << value.name; }

// Contents every writer must carry unchanged.
auto Contents() {
  // ZeroBytes passes its length of 6, because a string built from the literal alone would stop at
  // the first zero and hold just "a". The large case adds 17 bytes so that its size is no multiple
  // of a block.
  return ::testing::Values(RoundTripCase{"Empty", ""}, RoundTripCase{"Text", "line one\nline two\r\n\xc3\xa9"},
                           RoundTripCase{"ZeroBytes", std::string("a\0b\0\0c", 6)},
                           RoundTripCase{"ThreeMegabytes", Pattern(3 * 1024 * 1024 + 17, 'x')});
}

class FileIoRoundTripTest : public FileIoTest,
                            public ::testing::WithParamInterface<std::tuple<Writer, RoundTripCase>> {};

TEST_P(FileIoRoundTripTest, ReadsBackExactlyWhatWasWrittenOverALongerFile) {
  const auto& [writer, content] = GetParam();
  std::filesystem::path file = folder.Path() / "data.bin";
  // The first content is 4096 bytes longer, so a writer that failed to cut the old file would
  // leave a tail. The Empty case depends on this: 4096 bytes must become none.
  ASSERT_TRUE(writer.write(file, Pattern(content.bytes.size() + 4096, 'p')));

  ASSERT_TRUE(writer.write(file, content.bytes));

  std::optional<std::string> back = FileIo::Read(file);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, content.bytes);
  // For Replace this also shows that the temporary is gone after a success.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"data.bin"});
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    AllWriters, FileIoRoundTripTest,
    ::testing::Combine(::testing::Values(Writer{"Write", &FileIo::Write}, Writer{"Replace", &FileIo::Replace}),
                       Contents()),
    [](const auto& info) {
      // Joins both names, as in "WriteEmpty", since gtest needs each name in the suite to be
      // unique.
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// Appends keep what is there and add each piece whole, in order; the first creates the file.
class FileIoAppendTest : public FileIoTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(FileIoAppendTest, AppendsAfterWhatIsThere) {
  const RoundTripCase& content = GetParam();
  std::filesystem::path file = folder.Path() / "log.txt";

  // With the Empty case this appends nothing to a file that does not exist yet, and the final
  // content must be just "-".
  ASSERT_TRUE(FileIo::Append(file, content.bytes));
  ASSERT_TRUE(FileIo::Append(file, "-"));
  ASSERT_TRUE(FileIo::Append(file, content.bytes));

  EXPECT_EQ(FileIo::Read(file), content.bytes + "-" + content.bytes);
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllContents, FileIoAppendTest, Contents(),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file is an ordinary answer, whether the file or its folder is absent, so callers get
// none and the log stays quiet.
TEST_F(FileIoTest, MissingFileReadsAsNoneWithoutAnError) {
  EXPECT_EQ(FileIo::Read(folder.Path() / "absent.txt"), std::nullopt);
  EXPECT_EQ(FileIo::Read(folder.Path() / "no-folder" / "absent.txt"), std::nullopt);
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

TEST_F(FileIoTest, UnreadablePathReadsAsNoneAndIsLogged) {
  // Something is there but cannot be read as a file, which unlike a missing one counts as an
  // error.
  std::filesystem::create_directory(folder.Path() / "a-folder");

  EXPECT_EQ(FileIo::Read(folder.Path() / "a-folder"), std::nullopt);
  EXPECT_TRUE(LogSearch::ErrorContaining((folder.Path() / "a-folder").string()));
}

// Root ignores permission bits, so "unwritable" is a folder path that runs through a regular file.
class FileIoUnwritableTest : public FileIoTest, public ::testing::WithParamInterface<Writer> {};

TEST_P(FileIoUnwritableTest, WritingIntoAMissingFolderFailsAndCreatesNothing) {
  std::filesystem::path file = folder.Path() / "missing" / "out.txt";

  EXPECT_FALSE(GetParam().write(file, "content"));
  EXPECT_TRUE(LogSearch::ErrorContaining(file.string()));
  // The empty listing shows that the writers do not create a missing parent folder.
  EXPECT_TRUE(folder.Entries().empty());
}

TEST_P(FileIoUnwritableTest, WritingBeneathARegularFileFailsAndLeavesItAlone) {
  std::filesystem::path blocker = folder.Path() / "blocker";
  ASSERT_TRUE(FileIo::Write(blocker, "plain file"));
  std::filesystem::path file = blocker / "out.txt";

  EXPECT_FALSE(GetParam().write(file, "content"));
  EXPECT_TRUE(LogSearch::ErrorContaining(file.string()));
  EXPECT_EQ(FileIo::Read(blocker), "plain file");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"blocker"});
}

INSTANTIATE_TEST_SUITE_P(AllWriters, FileIoUnwritableTest,
                         ::testing::Values(Writer{"Write", &FileIo::Write}, Writer{"Replace", &FileIo::Replace},
                                           Writer{"Append", &FileIo::Append}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs `body` in a child process and returns its exit status, so resource limits stay in the child.
int ExitStatusOfChild(const std::function<int()>& body) {
  pid_t child = ::fork();
  // _exit skips the exit handlers and static destructors copied from the test process, which must
  // run only in the parent.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which no exit status can equal, as those run from 0 to
  // 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FileIoTest, ReplaceFailingMidWriteKeepsTheOldFileAndRemovesTheTemporary) {
  std::filesystem::path file = folder.Path() / "state.bin";
  std::string oldBytes = Pattern(1000, 'o');
  ASSERT_TRUE(FileIo::Replace(file, oldBytes));

  // The file-size limit makes the write of the temporary fail partway, after it has been created.
  int status = ExitStatusOfChild([&file] {
    ::signal(SIGXFSZ, SIG_IGN);
    // The new content is 64 KiB, so it crosses the limit of 4096 bytes partway. With SIGXFSZ
    // ignored, the write then returns an error instead of the signal ending the child.
    rlimit limit{4096, RLIM_INFINITY};
    // Exit status 3 keeps a limit that could not be set apart from 1, the failed replace the test
    // wants.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    return FileIo::Replace(file, Pattern(64 * 1024, 'n')) ? 0 : 1;
  });

  EXPECT_EQ(status, 1) << "the replace should have reported its failure";
  EXPECT_EQ(FileIo::Read(file), oldBytes);
  // The failed temporary was the child's, and the child must have removed it itself before
  // returning.
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"state.bin"});
}

TEST_F(FileIoTest, ReplaceFailingAtTheRenameKeepsTheTargetAndRemovesTheTemporary) {
  std::filesystem::path target = folder.Path() / "occupied";
  // A regular file cannot take the place of a folder, so the replace has to fail and leave the
  // folder's content as it was.
  std::filesystem::create_directory(target);
  ASSERT_TRUE(FileIo::Write(target / "inside.txt", "keep me"));

  EXPECT_FALSE(FileIo::Replace(target, "new"));
  EXPECT_TRUE(LogSearch::ErrorContaining(target.string()));
  EXPECT_EQ(FileIo::Read(target / "inside.txt"), "keep me");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"occupied"});
}

TEST_F(FileIoTest, ReplaceKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  std::filesystem::path file = folder.Path() / "state.bin";
  const std::string oldBytes = Pattern(200 * 1024, 'o');
  // The sizes differ as well as the bytes, 204800 against 307203, so a cut file matches neither
  // content.
  const std::string newBytes = Pattern(300 * 1024 + 3, 'n');
  // The delay before the kill is (round * 397) % 4000 microseconds: it climbs from 0 to 3970 at
  // round 10, then wraps to 367 at round 11, so later passes hit moments between the earlier ones.
  constexpr int ROUNDS = 120;
  int roundsKilledMidReplace = 0;

  for (int round = 0; round < ROUNDS; ++round) {
    // Each round starts from a known whole file, whatever the last kill left.
    ASSERT_TRUE(FileIo::Replace(file, oldBytes));
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(progress[0]);
      // Alternates the two contents until killed, signalling each finished replace.
      for (;;) {
        for (const std::string* bytes : {&newBytes, &oldBytes}) {
          // The child should end by the kill alone; an exit status of 2 or 3 tells the parent
          // which call failed.
          if (!FileIo::Replace(file, *bytes)) ::_exit(2);
          if (::write(progress[1], "r", 1) != 1) ::_exit(3);
        }
      }
    }
    ::close(progress[1]);
    char mark = 0;
    // Waits for one finished replace, so the delay counts from a child that is already at work and
    // not from its start-up.
    ASSERT_EQ(::read(progress[0], &mark, 1), 1) << "the child never finished a replace";
    // Spread the kill over a few replaces' worth of time.
    std::this_thread::sleep_for(std::chrono::microseconds((round * 397) % 4000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed, status " << status;

    // Read only after waitpid, when no writer is left that could still change the file.
    std::optional<std::string> left = FileIo::Read(file);
    ASSERT_TRUE(left.has_value());
    ASSERT_TRUE(*left == oldBytes || *left == newBytes)
        << "round " << round << ": the file holds " << left->size() << " mixed or partial bytes";

    // A kill between creating the temporary and the rename leaves the temporary behind.
    for (const std::string& name : folder.Entries()) {
      if (name == "state.bin") continue;
      // A leftover temporary is the evidence that the kill came inside a replace. It is removed at
      // once so that the next round counts only its own.
      ++roundsKilledMidReplace;
      std::filesystem::remove(folder.Path() / name);
    }
  }
  // Without such a round every kill fell between replaces, and whole files would say nothing about
  // interrupted ones.
  EXPECT_GT(roundsKilledMidReplace, 0) << "no kill landed inside a replace; the test proved nothing";
}

// What ReadAtMost finds at a path that `make` prepares, with a cap of 16 bytes.
struct CappedRead {
  const char* name;
  // A callback, because the path lies in a scratch folder that does not exist when the cases are
  // built.
  std::function<void(const std::filesystem::path&)> make;
  FileIo::ReadStatus status;
  std::string bytes;
};

void PrintTo(const CappedRead& value, std::ostream* out) { *out << value.name; }

class FileIoCappedReadTest : public FileIoTest, public ::testing::WithParamInterface<CappedRead> {};

TEST_P(FileIoCappedReadTest, RefusesWhatIsNotASmallRegularFileBeforeReadingIt) {
  const std::filesystem::path path = folder.Path() / "file";
  GetParam().make(path);
  const FileIo::ReadResult read = FileIo::ReadAtMost(path, 16);
  EXPECT_EQ(read.status, GetParam().status);
  EXPECT_EQ(read.bytes, GetParam().bytes);
  // A good read and a missing file log nothing; each refusal logs exactly one error.
  EXPECT_EQ(LogSearch::ErrorCount(), GetParam().status == FileIo::ReadStatus::OK ||
                                             GetParam().status == FileIo::ReadStatus::MISSING
                                         ? 0u
                                         : 1u);
}

// A function of its own that returns void, as ASSERT_TRUE requires.
void Holding(const std::filesystem::path& path, const std::string& bytes) { ASSERT_TRUE(FileIo::Write(path, bytes)); }

// The cap is inclusive: 16 bytes are read whole, 17 are refused with no bytes returned. The pipe
// and the device guard against reading first and judging later, since opening a pipe without a
// writer would normally block and /dev/zero never ends.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileIoCappedReadTest,
    ::testing::Values(
        CappedRead{"Small", [](const auto& path) { Holding(path, "abc"); }, FileIo::ReadStatus::OK, "abc"},
        CappedRead{"AtTheCap", [](const auto& path) { Holding(path, std::string(16, 'x')); }, FileIo::ReadStatus::OK,
                   std::string(16, 'x')},
        CappedRead{"OneOver", [](const auto& path) { Holding(path, std::string(17, 'x')); },
                   FileIo::ReadStatus::TOO_LARGE, ""},
        CappedRead{"SparseTwoGigabytes",
                   [](const auto& path) {
                     Holding(path, "abc");
                     // Grows the file to 2147483648 bytes without writing them, so it takes almost
                     // no disk space. The wide type matters, because 2 << 30 overflows a 32-bit
                     // int.
                     std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
                   },
                   FileIo::ReadStatus::TOO_LARGE, ""},
        CappedRead{"PipeWithoutWriter", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                   FileIo::ReadStatus::NOT_A_FILE, ""},
        CappedRead{"EndlessDevice", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
                   FileIo::ReadStatus::NOT_A_FILE, ""},
        CappedRead{"Folder", [](const auto& path) { std::filesystem::create_directory(path); },
                   FileIo::ReadStatus::NOT_A_FILE, ""},
        CappedRead{"Missing", [](const auto&) {}, FileIo::ReadStatus::MISSING, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileIoTest, ReplaceRefusesWhatIsNotARegularFile) {
  const std::filesystem::path pipe = folder.Path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::filesystem::path device = folder.Path() / "device";
  // A rename onto this path would put a regular file in place of the link, which the is_symlink
  // check below would notice.
  std::filesystem::create_symlink("/dev/null", device);

  EXPECT_FALSE(FileIo::Replace(pipe, "bytes"));
  EXPECT_FALSE(FileIo::Replace(device, "bytes"));
  EXPECT_TRUE(LogSearch::ErrorContaining(pipe.string() + ": not a regular file"));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_symlink(device));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"device", "pipe"}));
}

TEST_F(FileIoTest, KeepAsideKeepsAFewGenerationsAndDropsTheOldest) {
  const std::filesystem::path file = folder.Path() / "save";
  // With three generations kept, the third round leaves "third", "second", "first" under .bad,
  // .bad.1 and .bad.2. The fourth moves each one along and "first" drops out.
  for (const char* damaged : {"first", "second", "third", "fourth"}) {
    ASSERT_TRUE(FileIo::Write(file, damaged));
    EXPECT_TRUE(FileIo::KeepAside(file, ".bad", 3));
  }
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"save.bad", "save.bad.1", "save.bad.2"}));
  EXPECT_EQ(FileIo::Read(folder.Path() / "save.bad"), "fourth");
  EXPECT_EQ(FileIo::Read(folder.Path() / "save.bad.1"), "third");
  EXPECT_EQ(FileIo::Read(folder.Path() / "save.bad.2"), "second");
  EXPECT_TRUE(FileIo::KeepAside(file, ".bad", 3));  // nothing there: nothing to keep, nothing moved
  EXPECT_EQ(FileIo::Read(folder.Path() / "save.bad"), "fourth");
}

TEST_F(FileIoTest, KeepAsideThatCannotMakeRoomMovesNothing) {
  const std::filesystem::path file = folder.Path() / "save";
  ASSERT_TRUE(FileIo::Write(folder.Path() / "save.bad", "earlier"));
  // With two generations, "earlier" would have to move to save.bad.1, but a folder that is not
  // empty cannot be replaced by a file.
  std::filesystem::create_directories(folder.Path() / "save.bad.1" / "in-the-way");
  ASSERT_TRUE(FileIo::Write(file, "damaged"));

  EXPECT_FALSE(FileIo::KeepAside(file, ".bad", 2));
  EXPECT_TRUE(LogSearch::ErrorContaining(file.string()));
  EXPECT_EQ(FileIo::Read(file), "damaged");
  // The earlier copy must survive as well: a failed attempt may not cost the one generation
  // already kept.
  EXPECT_EQ(FileIo::Read(folder.Path() / "save.bad"), "earlier");
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // The child has been waited for, so its number no longer names even a zombie.
  return child;
}

// A writer in another process, holding the temporary it made beside `target` until it is killed.
struct WriterElsewhere {
  pid_t pid = -1;
  // Stays empty when the child could not make its temporary, which the test checks before relying
  // on it.
  std::string temporary;

  // Returns once the child has sent the name of its open temporary through the pipe, so the file
  // exists and is held from then on. If the child exits early, the read meets the end of the pipe
  // and the name stays empty.
  explicit WriterElsewhere(const std::filesystem::path& target) {
    int named[2];
    if (::pipe(named) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      // Lives as long as the child does: the loop below never leaves this scope, so the destructor
      // does not run.
      TemporaryFile held(target);
      const std::string name = held.Path().filename().string();
      const auto size = static_cast<ssize_t>(name.size());
      if (!held.IsOpen() || ::write(named[1], name.data(), name.size()) != size) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(named[1]);
    // File names on Linux have at most 255 bytes, so one fits whole.
    char buffer[256];
    const ssize_t got = ::read(named[0], buffer, sizeof buffer);
    if (got > 0) temporary.assign(buffer, static_cast<std::size_t>(got));
    ::close(named[0]);
  }
  ~WriterElsewhere() {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
};

TEST_F(FileIoTest, RemovesEveryTemporaryNoWriterHoldsWhateverProcessHasItsNumber) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string alive = std::to_string(::getppid());
  const std::string self = std::to_string(::getpid());
  // Orphans: the process that wrote it ended, or its number now belongs to a live process (PID 1 is
  // always alive, and in a container the game itself may be PID 1), this one included.
  const std::vector<std::string> orphans = {".save.tmp-" + ended + "-0", ".settings.json.tmp-" + ended + "-12",
                                            ".save.tmp-" + alive + "-0", ".save.tmp-" + self + "-3",
                                            ".Marrowtide.save.tmp-1-0"};
  // Each name misses one part of the pattern: the first has no process number after "tmp-", the
  // second no counter at the end, the third no leading dot, and the last is an ordinary file.
  std::vector<std::string> kept = {"." + ended + ".tmp-x-1", ".save.tmp-" + ended, "save.tmp-" + ended + "-0",
                                   "save"};
  for (const std::string& name : kept) ASSERT_TRUE(FileIo::Write(folder.Path() / name, "x"));
  for (const std::string& name : orphans) ASSERT_TRUE(FileIo::Write(folder.Path() / name, "left by a killed write"));
  const std::string pipe = ".pipe.tmp-" + ended + "-0";  // named like one, but none of ours: never opened for reading
  ASSERT_EQ(::mkfifo((folder.Path() / pipe).c_str(), 0600), 0);
  kept.push_back(pipe);
  // Live writers, in this process and in another.
  TemporaryFile heldHere(folder.Path() / "settings.json");
  // This temporary carries the same process number as the orphan ".save.tmp-" + self + "-3", so
  // the number cannot tell them apart; only being held does.
  ASSERT_TRUE(heldHere.IsOpen());
  kept.push_back(heldHere.Path().filename().string());
  WriterElsewhere heldThere(folder.Path() / "save");
  ASSERT_FALSE(heldThere.temporary.empty());
  kept.push_back(heldThere.temporary);

  FileIo::RemoveStaleTemporaries(folder.Path());

  // Entries are compared in name order, while this list was filled in order of setup.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(folder.Entries(), kept);
  for (const std::string& name : orphans) {
    EXPECT_TRUE(Log::Contains(LogLevel::INFO, "files: removed the stale temporary " + (folder.Path() / name).string()));
  }
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

TEST_F(FileIoTest, AStaleTemporaryWithTheSameNameDoesNotStopAReplace) {
  // What a killed run with this process's number left where this run's first temporary goes.
  const std::filesystem::path file = folder.Path() / "save";
  // Takes the numbers 0 to 3 under this process's own id, so a replace that starts at any of them
  // finds the name occupied and must still succeed.
  for (int n = 0; n < 4; ++n) {
    const std::string name = ".save.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n);
    ASSERT_TRUE(FileIo::Write(folder.Path() / name, "old"));
  }
  ASSERT_TRUE(FileIo::Replace(file, "new"));
  EXPECT_EQ(FileIo::Read(file), "new");
}

}  // namespace
}  // namespace engine
