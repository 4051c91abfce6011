// The desktop game's command line: asked for help it prints the usage and exits cleanly; a mistake says
// what is wrong, with the usage, and fails. None of these opens a window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Subprocess.h"

#ifdef BRINEWICK_DESKTOP_GAME

TEST(DesktopArguments, HelpPrintsTheUsageAndAMistakeSaysWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    const char* saysOnOut;  // empty: nothing on stdout
    const char* saysOnErr;
  } cases[] = {
      {{"--help"}, 0, "usage: brinewick", ""},
      {{"-h"}, 0, "usage: brinewick", ""},
      {{"--scene", "Game", "--help"}, 0, "usage: brinewick", ""},
      {{"--frames"}, 1, "", "takes a value"},
      {{"--level", "11"}, 1, "", "--level takes 1 to 10"},
      {{"--bogus", "1"}, 1, "", "unknown option"},
      {{"--autoplay", "clever"}, 1, "", "--autoplay takes idle, random or capable"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> command = {BRINEWICK_DESKTOP_GAME};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(c.arguments.front());
    const auto run = testsupport::Subprocess::Run(command);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (*c.saysOnOut) {
      EXPECT_NE(run.out.find(c.saysOnOut), std::string::npos) << run.out;
    } else {
      EXPECT_EQ(run.out, "");
    }
    if (*c.saysOnErr) {
      EXPECT_NE(run.err.find(c.saysOnErr), std::string::npos) << run.err;
      EXPECT_NE(run.err.find("usage: brinewick"), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.err, "");
    }
  }
}

#endif
