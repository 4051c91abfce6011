// What every program does around its loop, through the shared shell on a headless runtime and window:
// the seed, the start scene and its unlock, the time step and pause, and the data folder's notice.

#include "shell/AppShell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/backend/headless/HeadlessWindow.h"
#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/sdk/NoticeOverlay.h"
#include "progress/GameManager.h"
#include "scenes/BuildList.h"
#include "support/ScratchFolder.h"

namespace {

using brinewick::AppShell;
using brinewick::BuildList;
using brinewick::GameManager;
using brinewick::StartOptions;

// Runs the shared shell on a headless runtime and window and checks what it leaves in the runtime,
// the progress store, the log and the pause callback. Most tests build a Program, call Start, then
// hand Step a clock reading in seconds, so time is whatever the test says. The log is shared by
// the whole process, which is why tests clear it before counting lines. A line holding the
// fragment twice still counts once.
int LinesContaining(const std::string& fragment) {
  int count = 0;
  for (const engine::LogLine& line : engine::Log::Lines()) count += line.text.find(fragment) != std::string::npos;
  return count;
}

// A headless program: runtime, window and shell, as a main makes them.
struct Program {
  // The seed is chosen while the options are still whole: they are moved into the shell last, and
  // the runtime and the shell must both get the same seed.
  explicit Program(StartOptions options, std::optional<std::filesystem::path> dataRoot = std::nullopt)
      : seed(AppShell::ChooseSeed(options.seed)),
        runtime({.seed = seed, .dataRoot = std::move(dataRoot), .online = false}),
        shell(runtime, window, std::move(options), seed, [this](bool paused) { pauses.push_back(paused); }) {}

  // Members are built in this order and destroyed in reverse. The seed must precede the runtime
  // that takes it, and the shell comes last because it is given the runtime and window and its
  // callback writes to the list of pauses.
  std::uint64_t seed;
  engine::HeadlessRuntime runtime;
  engine::HeadlessWindow window{540, 960};
  std::vector<bool> pauses;
  AppShell shell;
};

TEST(AppShell, TwoStartsWithoutASeedPlayApartAndTwoWithOneAlikeAndTheSeedIsLogged) {
  engine::Log::SetEcho(false);
  // Builds a program, lets it go again, and returns its seed with the eight numbers its generator
  // gave. The same seed must give the same eight in the same order.
  const auto draws = [](std::optional<std::uint64_t> seed) {
    Program program({.seed = seed});
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(program.runtime.GetRandom().Range(0, 1000000));
    return std::pair{program.seed, drawn};
  };
  const auto [firstSeed, first] = draws(std::nullopt);
  const auto [secondSeed, second] = draws(std::nullopt);
  EXPECT_NE(firstSeed, secondSeed);
  EXPECT_NE(first, second);
  // The first run may have logged this same seed; without the clearing, its line could satisfy the
  // count below.
  engine::Log::Clear();
  const auto [askedSeed, asked] = draws(firstSeed);
  EXPECT_EQ(askedSeed, firstSeed);
  EXPECT_EQ(asked, first) << "the logged seed plays the run again";
  EXPECT_TRUE(1 <= LinesContaining("this run's seed is " + std::to_string(firstSeed)));
}

TEST(AppShell, StartsInTheAskedSceneWithTheAskedLevelUnlockedForTheRun) {
  engine::Log::SetEcho(false);
  struct Case {
    StartOptions options;
    const char* scene;
    std::optional<int> level;  // the level the match plays, unlocked
  };
  // A level alone is enough to start in the match, so level 7 goes to the game scene and not to
  // the intro that empty options give.
  const Case cases[] = {
      {{}, BuildList::INTRO, std::nullopt},
      {{.scene = BuildList::MENU}, BuildList::MENU, std::nullopt},
      {{.level = 7}, BuildList::GAME, 7},
      {{.scene = BuildList::GAME, .level = 4}, BuildList::GAME, 4},
      {{.scene = BuildList::MYSTERY}, BuildList::MYSTERY, std::nullopt},
      {{.scene = BuildList::TUTORIAL}, BuildList::TUTORIAL, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Program program(c.options);
    program.shell.Start();
    EXPECT_EQ(program.runtime.ActiveSceneName(), c.scene);
    GameManager& store = *GameManager::instance;
    if (c.level) {
      EXPECT_EQ(store.actualLevel, *c.level);
      EXPECT_TRUE(store.GetLevel(*c.level).isUnlocked);
    }
    if (std::string(c.scene) == BuildList::MYSTERY) {
      EXPECT_TRUE(store.mysteryLevel.isUnlocked);
      EXPECT_EQ(store.actualLevel, store.mysteryLevel.num);
    }
  }
}

TEST(AppShell, AFramePlaysTheRealTimeTimesTheSpeedAndNoneOfTheTimeAway) {
  engine::Log::SetEcho(false);
  Program program({.speed = 2});
  program.shell.Start();
  const engine::FrameTime& time = program.runtime.Time();
  program.shell.Step(100.0);
  EXPECT_EQ(time.seconds, 0) << "the first frame has no time before it";
  // 0.05 s of real time at speed 2 plays 0.1 s. The tolerance is there because 100.05 - 100.0 is
  // not exact in floating point.
  program.shell.Step(100.05);
  EXPECT_NEAR(time.seconds, 0.1, 1e-4);

  program.window.Minimize(true);
  const std::uint64_t frames = time.index;
  program.shell.Step(130.0);
  EXPECT_EQ(time.index, frames) << "nothing plays while paused";
  program.window.Minimize(false);
  // The first step after the return sets a new base of 131, so neither the pause nor the second
  // after it is played. The next step then plays 0.02 s times 2, which is 0.04 s.
  program.shell.Step(131.0);
  EXPECT_EQ(time.seconds, 0) << "the time away is not played";
  program.shell.Step(131.02);
  EXPECT_NEAR(time.seconds, 0.04, 1e-4);
  EXPECT_EQ(program.pauses, (std::vector<bool>{true, false})) << "the program's sound pauses with the game";

  // With a fixed step the clock and the speed stop mattering: the readings are 0.5 s and then 3.5
  // s apart, yet each frame, the first included, lasts exactly FIXED_FRAME.
  Program fixed({.speed = 2, .fixedStep = true});
  fixed.shell.Start();
  for (const double now : {5.0, 5.5, 9.0}) {
    fixed.shell.Step(now);
    EXPECT_EQ(fixed.runtime.Time().seconds, AppShell::FIXED_FRAME);
  }
}

TEST(AppShell, ADataFolderThatCannotKeepProgressIsSaidOnceOnScreenAndInTheLog) {
  engine::Log::SetEcho(false);
  testsupport::ScratchFolder folder;
  // A file where the persistent folder goes: nothing can be kept there.
  std::ofstream(folder.Path() / "data") << "not a folder";
  Program program({}, folder.Path());
  engine::Log::Clear();
  program.shell.Start();
  ASSERT_TRUE(program.shell.DataProblemShown());
  // Kept to compare by address later: a second problem must leave this very object in place, not
  // build another.
  const engine::SceneObject* notice = program.runtime.FindNamed(engine::NoticeOverlay::ROOT_NAME);
  ASSERT_NE(notice, nullptr);
  // A later problem (storage that stops taking writes) is not said again.
  program.shell.ShowDataProblem("the browser's storage is full");
  EXPECT_EQ(LinesContaining("progress will not be kept"), 1);
  EXPECT_EQ(program.runtime.FindNamed(engine::NoticeOverlay::ROOT_NAME), notice);

  Program healthy({});
  healthy.shell.Start();
  EXPECT_FALSE(healthy.shell.DataProblemShown());
  healthy.shell.ShowDataProblem("the browser's storage is full");
  EXPECT_TRUE(healthy.shell.DataProblemShown());
  EXPECT_NE(healthy.runtime.FindNamed(engine::NoticeOverlay::ROOT_NAME), nullptr);
}

TEST(AppShell, ASaveTheWriterCouldNotPutOnDiskIsSaidOnScreenAfterTheFrame) {
  engine::Log::SetEcho(false);
  testsupport::ScratchFolder folder;
  Program program({}, folder.Path());
  program.shell.Start();
  ASSERT_FALSE(program.shell.DataProblemShown());
  // A name the folder takes, but too long for its temporary's: the frame hands it over, the writer fails.
  const std::filesystem::path overlong = program.runtime.Folders().Data() / std::string(250, 'n');
  struct Saver : engine::Component {};
  // Replace answering true means the write was taken on, not that it reached the disk. The timer
  // makes the call happen inside a frame.
  program.runtime.CreateObject("saver").AddComponent<Saver>().After(0, [&] { EXPECT_TRUE(engine::FileIo::Replace(overlong, "bytes")); });
  // Up to three frames, because the pause drains the writer after Step has run, so the failure may
  // be noticed only in a later frame.
  for (int frame = 0; frame < 3 && !program.shell.DataProblemShown(); ++frame) {
    program.shell.Step(frame / 60.0);
    program.runtime.NotifyApplicationPaused(true);  // drains the writer, as a real pause does
    program.runtime.NotifyApplicationPaused(false);
  }
  EXPECT_TRUE(program.shell.DataProblemShown());
  EXPECT_NE(program.runtime.FindNamed(engine::NoticeOverlay::ROOT_NAME), nullptr);
}

TEST(StartOptions, ThePageQueryGivesTheDesktopsOptionsAndLeavesOutWhatDoesNotFit) {
  engine::Log::SetEcho(false);
  struct Case {
    std::map<std::string, std::string> query;
    std::optional<std::string> scene;
    std::optional<int> level;
    std::optional<std::uint64_t> seed;
    const char* logged;  // empty: nothing said
  };
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt, std::nullopt, ""},
      {{{"scene", "Mystery"}, {"seed", "18446744073709551615"}}, "Mystery", std::nullopt, 18446744073709551615ull, ""},
      {{{"level", "10"}, {"seed", "0"}}, std::nullopt, 10, 0, ""},
      {{{"level", "2x"}}, std::nullopt, std::nullopt, std::nullopt, "level: \"2x\" is not a whole number (ignored)"},
      {{{"level", "11"}}, std::nullopt, std::nullopt, std::nullopt, "level takes 1 to 10 (ignored)"},
      {{{"seed", "-1"}}, std::nullopt, std::nullopt, std::nullopt, "seed takes 0 to 18446744073709551615 (ignored)"},
      {{{"scene", "Shop"}}, std::nullopt, std::nullopt, std::nullopt, "no scene Shop (ignored)"},
  };
  for (const Case& c : cases) {
    engine::Log::Clear();
    // A parameter the page lacks is handed over as an empty string, which must count as not given:
    // the empty query sets nothing and logs nothing.
    const StartOptions options = StartOptions::FromQuery([&c](const char* name) {
      const auto found = c.query.find(name);
      return found == c.query.end() ? std::string() : found->second;
    });
    EXPECT_EQ(options.scene, c.scene);
    EXPECT_EQ(options.level, c.level);
    EXPECT_EQ(options.seed, c.seed);
    if (*c.logged) {
      EXPECT_TRUE(1 <= LinesContaining(c.logged)) << c.logged;
    } else {
      EXPECT_TRUE(engine::Log::Lines().empty());
    }
  }
}

}  // namespace
