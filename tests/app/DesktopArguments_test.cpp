// The desktop game's command line: asked for help it prints the usage and exits cleanly; a mistake says
// what is wrong, with the usage, and exits 2 as the simulator does. None of these opens a window.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/DesktopOptions.h"
#include "support/Subprocess.h"

using brinewick::DesktopOptions;

// Checks the desktop game's options twice. First the parser is called directly, where a mistake
// arrives as a CommandLine::Error whose text must match exactly. Then the built game is run as a
// child, where the same mistakes must come out on stderr with the usage and exit code 2. The
// second part is compiled only when the build defines BRINEWICK_DESKTOP_GAME, which also supplies
// the program's path.
TEST(DesktopOptions, ReadsEveryOptionWholeAndRefusesWhatIsNot) {
  const DesktopOptions read = DesktopOptions::Parse({"--scene", "Game", "--level", "10", "--seed", "18446744073709551615",
                                                     "--speed", "0.5", "--screen", "720x1280", "--frames", "3",
                                                     "--screenshot", "shot.png", "--autoplay", "capable", "--dev"});
  EXPECT_EQ(read.start.scene, "Game");
  EXPECT_EQ(read.start.level, 10);
  EXPECT_EQ(read.start.seed, 18446744073709551615ull);
  // Equality is fair here because 0.5 is exact in binary.
  EXPECT_EQ(read.start.speed, 0.5f);
  EXPECT_EQ(read.start.autoplay, "capable");
  // No argument above names the fixed step; it is switched on as a consequence of the others.
  EXPECT_TRUE(read.start.fixedStep);
  EXPECT_EQ(read.width, 720);
  EXPECT_EQ(read.height, 1280);
  EXPECT_EQ(read.frames, 3);
  EXPECT_TRUE(read.developer);
  EXPECT_FALSE(DesktopOptions::Parse({}).start.seed) << "no seed asked: the run makes its own";

  // Some rows differ just in which check answers first. "720x" has its separator but an empty
  // height, while "720" has no separator at all. The -3 comes with a screenshot so that its range
  // is reported and not the missing partner.
  const struct {
    std::vector<std::string_view> arguments;
    const char* problem;
  } refused[] = {
      {{"--level", "2x"}, "--level: \"2x\" is not a whole number"},
      {{"--level", "0"}, "--level takes 1 to 10"},
      {{"--seed", "-1"}, "--seed takes 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed takes 0 to 18446744073709551615"},
      {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
      {{"--speed", "fast"}, "--speed: \"fast\" is not a number"},
      {{"--speed", "2x"}, "--speed: \"2x\" is not a number"},
      {{"--speed", "0"}, "--speed takes a number above 0, at most 4"},
      {{"--screen", "720x"}, "--screen's height: \"\" is not a whole number"},
      {{"--screen", "720"}, "--screen takes WIDTHxHEIGHT"},
      {{"--frames", "-3", "--screenshot", "a.png"}, "--frames takes 1 to 2147483647"},
      {{"--frames", "3"}, "--frames and --screenshot go together"},
      {{"--share-at"}, "--share-at lacks its value"},
      {{"--scene", "Shop"}, "--scene takes Intro, Menu, Game, Mystery or Tutorial"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.problem);
    try {
      // Parse must throw, so reaching the next line is the failure. An exception of another type
      // is not caught here and fails the test through the framework.
      DesktopOptions::Parse(c.arguments);
      ADD_FAILURE() << "accepted";
    } catch (const engine::CommandLine::Error& error) {
      EXPECT_STREQ(error.what(), c.problem);
    }
  }
}

#ifdef BRINEWICK_DESKTOP_GAME

TEST(DesktopArguments, HelpPrintsTheUsageAndAMistakeSaysWhatIsWrong) {
  // Help wins even after other options, and prints to stdout with nothing on stderr. A mistake
  // does the reverse, so output that is piped on never contains an error text.
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    const char* saysOnOut;  // empty: nothing on stdout
    const char* saysOnErr;
  } cases[] = {
      {{"--help"}, 0, "usage: brinewick", ""},
      {{"-h"}, 0, "usage: brinewick", ""},
      {{"--scene", "Game", "--help"}, 0, "usage: brinewick", ""},
      {{"--frames"}, 2, "", "--frames lacks its value"},
      {{"--level", "11"}, 2, "", "--level takes 1 to 10"},
      {{"--level", "2x"}, 2, "", "--level: \"2x\" is not a whole number"},
      {{"--seed", "-1"}, 2, "", "--seed takes 0 to 18446744073709551615"},
      {{"--bogus", "1"}, 2, "", "unknown option --bogus"},
      {{"--autoplay", "clever"}, 2, "", "--autoplay takes idle, random or capable"},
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
