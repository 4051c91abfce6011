// brinewick-sim, run as a program: a data folder it cannot use ends it with a message and exit 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScratchFolder.h"
#include "support/Subprocess.h"

namespace {

using testsupport::ScratchFolder;
using testsupport::Subprocess;

const std::string SIM = std::string(BRINEWICK_BINARY_DIR) + "/brinewick-sim";

TEST(BrinewickSim, WithoutAUsableTemporaryFolderSaysSoAndExitsOne) {
  ScratchFolder folder;
  const std::filesystem::path file = folder.Path() / "not-a-folder";
  std::ofstream(file) << "a file where the temporary folder should be";
  for (const std::filesystem::path& temporary : {file, folder.Path() / "missing"}) {
    Subprocess::Result result = Subprocess::Run({"env", "TMPDIR=" + temporary.string(), SIM, "--matches", "1"});
    EXPECT_EQ(result.exitCode, 1) << temporary;
    EXPECT_NE(result.err.find("brinewick-sim: "), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
