/*
 * Checks where DataRoot looks for the game's data, given the folder a program runs from. The
 * parameterized test lays out empty folders in a scratch folder and compares the root found; the
 * last test asks for the running program's own root and checks that real data files are there.
 */
#include "platform/files/DataRoot.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testsupport::ScratchFolder;

struct Layout {
  const char* name;
  const char* program;        // the program's folder, under the scratch folder
  const char* installedData;  // a PREFIX/share/brinewick/assets made beside it, or none
  const char* expectedRoot;
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class DataRootLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(DataRootLayout, FindsTheDataWhereTheProgramIs) {
  ScratchFolder scratch;
  const Layout& layout = GetParam();
  std::filesystem::create_directories(scratch.Path() / layout.program);
  // Made before ForProgramIn is called, because the answer depends on whether this folder exists.
  if (layout.installedData) std::filesystem::create_directories(scratch.Path() / layout.installedData);

  const DataRoot root = DataRoot::ForProgramIn(scratch.Path() / layout.program);

  EXPECT_EQ(root.Root(), scratch.Path() / layout.expectedRoot);
  EXPECT_EQ(root.Assets(), scratch.Path() / layout.expectedRoot / "assets");
}

// With the program in usr/bin, an existing usr/share/brinewick/assets moves the root to
// usr/share/brinewick; without it the root stays usr/bin. A program in build ignores the share
// folder beside it and keeps its own.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DataRootLayout,
    ::testing::Values(Layout{"Installed", "usr/bin", "usr/share/brinewick/assets", "usr/share/brinewick"},
                      Layout{"BinWithoutData", "usr/bin", nullptr, "usr/bin"},
                      Layout{"BuildTree", "build/default", nullptr, "build/default"},
                      Layout{"BuildTreeBesideAnInstall", "build", "share/brinewick/assets", "build"}),
    [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

// The test program is in the build tree, which holds the game's data as the programs read it.
TEST(DataRoot, OfTheBuildTreesProgramIsTheBuildTree) {
  const DataRoot& root = DataRoot::OfThisProgram();
  // Both sides are normalized, so symbolic links or dots in either spelling do not matter.
  EXPECT_EQ(std::filesystem::weakly_canonical(root.Root()), std::filesystem::weakly_canonical(BRINEWICK_BINARY_DIR));
  EXPECT_TRUE(std::filesystem::is_regular_file(root.Assets() / "config.json"));
  EXPECT_TRUE(std::filesystem::is_regular_file(root.Atlas() / "atlas.json"));
  EXPECT_TRUE(std::filesystem::is_regular_file(root.Sound() / "clips.txt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(root.Font()));
  EXPECT_TRUE(std::filesystem::is_regular_file(root.HangulFont()));
}

}  // namespace
}  // namespace engine
