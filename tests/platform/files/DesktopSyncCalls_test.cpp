// The desktop game's level-1 match played to its end under strace: the saves of the victory (and of
// the quit) are flushed to disk by the writer's thread, never by the thread that runs the frames.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/FileIo.h"
#include "support/ScratchFolder.h"
#include "support/Subprocess.h"

namespace {

namespace fs = std::filesystem;

bool OnPath(const char* program) {
  return testsupport::Subprocess::Run({"sh", "-c", std::string("command -v ") + program}).exitCode == 0;
}

// The capable bot wins level 1 (seed 1) in about 1,500 frames; the rest is the victory screen.
constexpr int FRAMES = 2000;

TEST(DesktopSyncCalls, AMatchToItsEndFlushesNothingOnTheMainThread) {
#ifndef BRINEWICK_DESKTOP_GAME
  GTEST_SKIP() << "the desktop game is not built here (no SDL2 or GLES 2)";
#else
  if (!fs::exists(fs::path(BRINEWICK_SOURCE_DIR) / "assets/art/manifest.json")) GTEST_SKIP() << "no art yet";
  ASSERT_TRUE(OnPath("xvfb-run")) << "xvfb-run is missing (Debian xvfb; scripts/install-deps.sh installs it)";
  ASSERT_TRUE(OnPath("strace")) << "strace is missing (Debian strace; scripts/install-deps.sh installs it)";
  testsupport::ScratchFolder folder;  // a real disk, where a flush takes its time (see bench/save_bench.cpp)
  const fs::path trace = folder.Path() / "trace.log";
  const auto run = testsupport::Subprocess::Run(
      {"env", "ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy", "xvfb-run", "-a", "-s", "-screen 0 720x1280x24",
       "strace", "-f", "-qq", "-e", "trace=execve,fsync,fdatasync,sync_file_range,syncfs,sync", "-o", trace.string(),
       BRINEWICK_DESKTOP_GAME, "--data-dir", folder.Path().string(), "--level", "1", "--seed", "1", "--autoplay",
       "capable", "--screen", "540x960", "--frames", std::to_string(FRAMES), "--screenshot",
       (folder.Path() / "shot.png").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::optional<std::string> analytics = engine::FileIo::Read(folder.Path() / "data" / "analytics.jsonl");
  ASSERT_TRUE(analytics && analytics->find("\"level_achieved\"") != std::string::npos) << "the match did not end";

  // Each line starts with the id of the thread that made the call; the game's first line is its execve,
  // made by its main thread, whose id is the process's.
  std::ifstream lines(trace);
  std::string mainThread;
  std::map<std::string, int> flushesByThread;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string thread, call;
    words >> thread >> call;
    if (mainThread.empty() && call.starts_with("execve(\"" BRINEWICK_DESKTOP_GAME "\"")) mainThread = thread;
    if (!call.starts_with("execve(") && !call.starts_with("---")) flushesByThread[thread] += 1;
  }
  ASSERT_FALSE(mainThread.empty()) << "the trace does not show the game starting";
  EXPECT_EQ(flushesByThread[mainThread], 0) << "the main thread flushed files to disk";
  int elsewhere = 0;
  for (const auto& [thread, count] : flushesByThread) elsewhere += thread == mainThread ? 0 : count;
  // The save, its cloud copy and the settings, each file and its folder, at the victory and at the quit.
  EXPECT_GE(elsewhere, 6) << "the trace caught none of the saves' flushes";
#endif
}

}  // namespace
