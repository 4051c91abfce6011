// brinewick-sim, run as a program: what it accepts, how it refuses a bad command line, and a data folder
// it cannot use ends it with a message and exit 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "support/Subprocess.h"

namespace {

using testsupport::ScratchFolder;
using testsupport::Subprocess;

// Runs the built simulator as a child process and checks its exit codes and which stream it speaks
// on: 2 with the usage on stderr for a bad command line, 1 for a temporary folder it cannot use,
// and 0 with the results on stdout for a good one. The fixture's Run puts the program's path
// before the arguments. The last test starts it through env instead, so that TMPDIR changes for
// the child alone.
const std::string SIM = std::string(BRINEWICK_BINARY_DIR) + "/brinewick-sim";

class BrinewickSim : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(std::filesystem::exists(SIM)) << SIM << " is not built"; }

  static Subprocess::Result Run(std::vector<std::string> args) {
    args.insert(args.begin(), SIM);
    return Subprocess::Run(args);
  }
};

TEST_F(BrinewickSim, RefusesABadCommandLineWithExitTwoAndSaysWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* problem;
  };
  // Match seeds count up from the first, so the last one is seed + matches - 1. Starting at
  // 18446744073709551614, three matches would need a seed one past the 64-bit maximum and are
  // refused, while two end exactly on it and are played in the next test. Conflicting options are
  // tried in both orders.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--bogus", "--json"}, "unknown option --bogus"},
      {{"--level"}, "--level lacks its value"},
      {{"--level", "5x"}, "--level: \"5x\" is not a whole number"},
      {{"--level", ""}, "--level: \"\" is not a whole number"},
      {{"--level", "0"}, "--level takes 1 to 10"},
      {{"--level", "11"}, "--level takes 1 to 10"},
      {{"--seed", "-1"}, "--seed takes 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed takes 0 to 18446744073709551615"},
      {{"--seed", " 3"}, "--seed: \" 3\" is not a whole number"},
      {{"--matches", "0"}, "--matches takes 1 to 2147483647"},
      {{"--matches", "-2"}, "--matches takes 1 to 2147483647"},
      {{"--bot", "clever"}, "unknown bot clever"},
      {{"--mystery", "--level", "3"}, "--level and --mystery exclude each other"},
      {{"--level", "3", "--mystery"}, "--level and --mystery exclude each other"},
      {{"--level", "3", "--level", "4"}, "--level is given twice"},
      {{"--json", "--json"}, "--json is given twice"},
      {{"--seed", "18446744073709551615", "--matches", "2"},
       "--seed 18446744073709551615 with --matches 2 goes past seed 18446744073709551615"},
      {{"--matches", "3", "--seed", "18446744073709551614"},
       "--seed 18446744073709551614 with --matches 3 goes past seed 18446744073709551615"},
  };
  for (const Case& c : cases) {
    const Subprocess::Result result = Run(c.args);
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // The first line must match in full, not as a fragment, so a changed wording shows here; the
    // usage comes after it.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), std::string("brinewick-sim: ") + c.problem);
    EXPECT_NE(result.err.find("usage: brinewick-sim"), std::string::npos);
  }
}

TEST_F(BrinewickSim, PlaysWhatAGoodCommandLineAsks) {
  // The level, seed and bot are all fixed, which makes the outcome repeatable: an idle bot loses
  // this match.
  const Subprocess::Result result = Run({"--level", "1", "--seed", "7", "--bot", "idle", "--json"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Searching backwards from position 0 can match just at the start, so this asks whether the
  // output begins with a brace.
  EXPECT_EQ(result.out.rfind("{", 0), 0u);
  EXPECT_NE(result.out.find("\"outcome\":\"gameover\""), std::string::npos);
  EXPECT_NE(result.out.find("\"seed\":7"), std::string::npos);

  // The last seed there is, as the last match's.
  const Subprocess::Result last = Run({"--seed", "18446744073709551614", "--matches", "2", "--bot", "idle", "--json"});
  ASSERT_EQ(last.exitCode, 0) << last.err;
  EXPECT_NE(last.out.find("\"seed\":18446744073709551615"), std::string::npos) << last.out;

  const Subprocess::Result mystery = Run({"--mystery", "--seed", "2", "--matches", "1"});
  ASSERT_EQ(mystery.exitCode, 0) << mystery.err;
  EXPECT_NE(mystery.out.find("revives 1\n"), std::string::npos) << mystery.out;
  // Leaves the number of wins open, since the test is about the summary being printed and not
  // about the result.
  EXPECT_NE(mystery.out.find("of 1 won"), std::string::npos);
}

TEST_F(BrinewickSim, WithoutAUsableTemporaryFolderSaysSoAndExitsOne) {
  ScratchFolder folder;
  const std::filesystem::path file = folder.Path() / "not-a-folder";
  std::ofstream(file) << "a file where the temporary folder should be";
  // Two ways for the folder to be unusable: the path is a file, or there is nothing at the path.
  for (const std::filesystem::path& temporary : {file, folder.Path() / "missing"}) {
    Subprocess::Result result = Subprocess::Run({"env", "TMPDIR=" + temporary.string(), SIM, "--matches", "1"});
    EXPECT_EQ(result.exitCode, 1) << temporary;
    EXPECT_NE(result.err.find("brinewick-sim: "), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
