// The desktop game's --screenshot: a picture that cannot be written whole is a failure, said on stderr,
// with exit 1 and nothing half-written left; what is not a regular file is refused, and a pipe with no
// reader does not hold the game up.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "support/Subprocess.h"

#ifdef BRINEWICK_DESKTOP_GAME

TEST(DesktopScreenshot, APictureThatCannotBeWrittenWholeFailsAndSaysWhy) {
  namespace fs = std::filesystem;
  testsupport::ScratchFolder folder;
  const fs::path pipe = folder.Path() / "pipe.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const fs::path large = folder.Path() / "large.png";
  const struct {
    const char* what;
    fs::path target;
    const char* limit;  // the shell's file size limit in KiB: writes past it fail as on a full disk
    const char* says;
  } cases[] = {
      {"a device that takes nothing", "/dev/full", "unlimited", "not a regular file"},
      {"a pipe with no reader", pipe, "unlimited", "not a regular file"},
      {"a disk that fills up", large, "4", "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path data = folder.Path() / (std::string("data-") + c.limit + c.target.filename().string());
    // The limit's signal is ignored, so that the write fails instead of ending the game. The game's own
    // exit status is said on stderr: xvfb-run's may be its cleanup's.
    const std::string command = std::string("trap '' XFSZ; ulimit -f ") + c.limit +
                                "; \"$0\" --data-dir \"$1\" --scene Menu --frames 2 --screenshot \"$2\"; "
                                "echo \"game exit $?\" >&2";
    const auto run = testsupport::Subprocess::Run({"env", "ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy",
                                                   "timeout", "120", "xvfb-run", "-a", "-s", "-screen 0 720x1280x24",
                                                   "sh", "-c", command, BRINEWICK_DESKTOP_GAME, data.string(),
                                                   c.target.string()});
    EXPECT_NE(run.err.find("game exit 1\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("cannot write the picture " + c.target.string() + ": " + c.says), std::string::npos)
        << run.err;
  }
  EXPECT_FALSE(fs::exists(large)) << "half a picture was left";
}

#endif
