/*
 * Checks which folders AppFolders picks for data, cache, assets and pictures, when it makes them,
 * and what it says when it cannot. The environment is passed in as a lookup function, so the cases
 * describe variables without touching the real ones, and the data and cache they expect lie in the
 * test's own scratch folder. Parameters are built before a fixture exists, so they hold
 * placeholders or callbacks that the test body turns into real paths. The fixtures share one base
 * that empties the log, which the failure test then searches.
 */
#include "platform/files/AppFolders.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

#include "platform/files/DataRoot.h"
#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testsupport::LogSearch;
using testsupport::ScratchFolder;

class AppFoldersTest : public ::testing::Test {
 protected:
  // The log is shared by the whole process, so errors of an earlier test must go before this one
  // searches it.
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  ScratchFolder scratch;
};

// Environment values and expected folders; a leading '/' stands for the scratch folder.
struct DesktopCase {
  const char* name;
  std::map<std::string, std::string> environment;
  std::string data;
  std::string cache;
};

// gtest finds this overload by the type's namespace when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const DesktopCase& value, std::ostream* out) { *out << value.name; }

class AppFoldersDesktopTest : public AppFoldersTest, public ::testing::WithParamInterface<DesktopCase> {
 protected:
  // Joins as strings on purpose: with the path operator an absolute right side such as "/home"
  // would replace the scratch folder instead of going below it. "data" and "" come back unchanged,
  // and the empty check keeps front() off an empty string.
  std::string Rooted(const std::string& value) const {
    return !value.empty() && value.front() == '/' ? scratch.Path().string() + value : value;
  }
};

TEST_P(AppFoldersDesktopTest, FollowsTheXdgBaseFolders) {
  std::map<std::string, std::string> environment;
  for (const auto& [name, value] : GetParam().environment) environment[name] = Rooted(value);
  // An unset name gives none, while a variable set to "" gives an empty string, so ForDesktop
  // meets the two as different answers and must fall back to HOME for both.
  auto lookup = [&environment](std::string_view name) -> std::optional<std::string> {
    auto found = environment.find(std::string(name));
    return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
  };

  // No data folder is given here, so the environment alone decides.
  AppFolders folders = AppFolders::ForDesktop(std::nullopt, lookup);

  EXPECT_EQ(folders.Data(), std::filesystem::path(Rooted(GetParam().data)));
  EXPECT_EQ(folders.Cache(), std::filesystem::path(Rooted(GetParam().cache)));
  EXPECT_EQ(folders.Assets(), DataRoot::OfThisProgram().Assets());
  EXPECT_TRUE(std::filesystem::is_directory(folders.Data()));
  EXPECT_TRUE(std::filesystem::is_directory(folders.Cache()));
}

// The two variables are resolved apart from each other: in OneVariableSet the cache follows
// XDG_CACHE_HOME to /xdg-cache/brinewick while the data still falls back to
// /home/.local/share/brinewick.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFoldersDesktopTest,
    ::testing::Values(
        DesktopCase{"BothVariablesSet",
                    {{"HOME", "/home"}, {"XDG_DATA_HOME", "/xdg-data"}, {"XDG_CACHE_HOME", "/xdg-cache"}},
                    "/xdg-data/brinewick",
                    "/xdg-cache/brinewick"},
        DesktopCase{"OnlyHome", {{"HOME", "/home"}}, "/home/.local/share/brinewick", "/home/.cache/brinewick"},
        DesktopCase{"EmptyVariablesFallBackToHome",
                    {{"HOME", "/home"}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", ""}},
                    "/home/.local/share/brinewick",
                    "/home/.cache/brinewick"},
        DesktopCase{"RelativeVariablesAreIgnored",
                    {{"HOME", "/home"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"}},
                    "/home/.local/share/brinewick",
                    "/home/.cache/brinewick"},
        DesktopCase{"OneVariableSet",
                    {{"HOME", "/home"}, {"XDG_CACHE_HOME", "/xdg-cache"}},
                    "/home/.local/share/brinewick",
                    "/xdg-cache/brinewick"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pictures folder from a user-dirs.dirs file (none when null) under XDG_CONFIG_HOME or ~/.config.
struct PicturesCase {
  const char* name;
  // Decides both where the test writes the file and whether the lookup answers XDG_CONFIG_HOME, so
  // the two agree in each case.
  bool configHomeSet;
  const char* dirs;
  std::string pictures;
};

void PrintTo(const PicturesCase& value, std::ostream* out) { *out << value.name; }

class AppFoldersPicturesTest : public AppFoldersTest, public ::testing::WithParamInterface<PicturesCase> {};

TEST_P(AppFoldersPicturesTest, FollowsTheUserDirsFile) {
  const std::filesystem::path home = scratch.Path() / "home";
  const std::filesystem::path config = GetParam().configHomeSet ? scratch.Path() / "xdg-config" : home / ".config";
  if (GetParam().dirs) {
    std::filesystem::create_directories(config);
    ASSERT_TRUE(FileIo::Write(config / "user-dirs.dirs", GetParam().dirs));
  }
  const bool configHomeSet = GetParam().configHomeSet;
  // Names other than these two count as unset, so nothing from the machine running the test leaks
  // in.
  auto lookup = [&](std::string_view name) -> std::optional<std::string> {
    if (name == "HOME") return home.string();
    if (name == "XDG_CONFIG_HOME" && configHomeSet) return (scratch.Path() / "xdg-config").string();
    return std::nullopt;
  };
  // For "~/Bilder", substr(2) leaves "Bilder", which goes below home; keeping the slash would make
  // it absolute and drop home from the result.
  const std::string& expected = GetParam().pictures;
  // "~" is the home folder, "~/x" a folder in it.
  const std::filesystem::path wanted =
      expected == "~" ? home : expected.starts_with("~/") ? home / expected.substr(2) : std::filesystem::path(expected);
  EXPECT_EQ(AppFolders::DesktopPictures(lookup), wanted);
}

// Only a quoted value that is absolute or starts with $HOME as a whole name is taken.
// "$HOMEWORK/x" merely begins with the same letters, so it gives ~/Pictures, as do the command and
// the unquoted value.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFoldersPicturesTest,
    ::testing::Values(
        PicturesCase{"NoFile", false, nullptr, "~/Pictures"},
        PicturesCase{"UnderHome", false, "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "~/Bilder"},
        PicturesCase{"Absolute", true, "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        PicturesCase{"HomeItself", false, "XDG_PICTURES_DIR=\"$HOME\"\n", "~"},
        PicturesCase{"OtherVariablesAreNotExpanded", false, "XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", "~/Pictures"},
        PicturesCase{"CommandsAreNotRun", false, "XDG_PICTURES_DIR=\"$(touch x)/p\"\n", "~/Pictures"},
        PicturesCase{"Unquoted", false, "XDG_PICTURES_DIR=$HOME/Pics\n", "~/Pictures"},
        PicturesCase{"FileUnderConfigHomeOnly", true, "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", "~/Fotos"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppFoldersTest, DataDirOverridesTheEnvironment) {
  // Answers every name with the same folder, so a variable that still had a say would show up as
  // "elsewhere".
  auto everythingSet = [this](std::string_view) -> std::optional<std::string> {
    return (scratch.Path() / "elsewhere").string();
  };

  AppFolders folders = AppFolders::ForDesktop(scratch.Path() / "game", everythingSet);

  EXPECT_EQ(folders.Data(), scratch.Path() / "game" / "data");
  EXPECT_EQ(folders.Cache(), scratch.Path() / "game" / "cache");
  EXPECT_EQ(folders.Assets(), DataRoot::OfThisProgram().Assets());
  // Comes after Data() and Cache(), since folders are made only when asked for and an earlier
  // check would pass whatever they did.
  EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "elsewhere"));
}

TEST_F(AppFoldersTest, RelativeDataDirIsFixedAgainstTheStartingFolder) {
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(scratch.Path());
  AppFolders folders = AppFolders::ForDesktop(std::filesystem::path("relative"));
  // Restored before Data() is called: a path kept relative would now resolve against the old
  // folder and fail below. The working folder belongs to the whole process, so it must not stay
  // changed for other tests either.
  std::filesystem::current_path(before);

  EXPECT_EQ(folders.Data(), scratch.Path() / "relative" / "data");
  EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "relative" / "data"));
}

TEST_F(AppFoldersTest, FoldersAreCreatedWhenFirstAskedFor) {
  AppFolders folders = AppFolders::UnderRoot(scratch.Path());
  EXPECT_TRUE(scratch.Entries().empty());

  EXPECT_EQ(folders.Data(), scratch.Path() / "data");
  EXPECT_EQ(scratch.Entries(), std::vector<std::string>{"data"});
  EXPECT_EQ(folders.Cache(), scratch.Path() / "cache");
  EXPECT_EQ(folders.Assets(), scratch.Path() / "assets");
  // Assets() was asked for too but is not listed: its path is only named, never created. The
  // entries are compared in name order, not in order of creation.
  EXPECT_EQ(scratch.Entries(), (std::vector<std::string>{"cache", "data"}));
}

TEST_F(AppFoldersTest, FolderThatCannotBeCreatedIsLoggedAndStillReturned) {
  // A regular file cannot have a folder below it, so the creation fails even for root.
  std::filesystem::path blocker = scratch.Path() / "blocker";
  ASSERT_TRUE(FileIo::Write(blocker, "a file where a folder should be"));
  AppFolders folders = AppFolders::UnderRoot(blocker);

  EXPECT_EQ(folders.Data(), blocker / "data");
  EXPECT_TRUE(LogSearch::ErrorContaining((blocker / "data").string()));
}

// Data folders that cannot keep progress, and one that can. Root ignores permission bits, so the
// read-only one is a folder of the kernel's, which nobody can write in.
struct DataFolderCase {
  const char* name;
  // Takes the scratch folder as an argument because the case is built before the fixture that owns
  // one.
  std::function<AppFolders(const std::filesystem::path& scratch)> folders;
  const char* problem;  // a fragment of the reason; none for a usable folder
};

void PrintTo(const DataFolderCase& value, std::ostream* out) { *out << value.name; }

class AppFoldersDataProblemTest : public AppFoldersTest, public ::testing::WithParamInterface<DataFolderCase> {};

TEST_P(AppFoldersDataProblemTest, TellsWhetherTheDataFolderCanKeepAnything) {
  const std::optional<std::string> problem = GetParam().folders(scratch.Path()).DataProblem();
  if (GetParam().problem == nullptr) {
    EXPECT_EQ(problem, std::nullopt);
    // Data() was not called, so it is DataProblem itself that made the folder.
    EXPECT_EQ(scratch.Entries(), std::vector<std::string>{"data"});  // the probe is gone
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path() / "data"));
  } else {
    // Must be fatal, as the next line reads the optional's value.
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find(GetParam().problem), std::string::npos) << *problem;
  }
}

// Puts a plain file at a name the root needs for a folder. The check is EXPECT because gtest's
// ASSERT macros return void and cannot stand in a function with a result.
AppFolders UnderAFile(const std::filesystem::path& scratch, const std::filesystem::path& file) {
  EXPECT_TRUE(FileIo::Write(scratch / file, "a file where a folder should be"));
  return AppFolders::UnderRoot(scratch);
}

// The first two failures come from creating the folder; /proc/self already exists, so ReadOnly
// gets past that step and fails at the write, with a different message.
INSTANTIATE_TEST_SUITE_P(
    Folders, AppFoldersDataProblemTest,
    ::testing::Values(
        DataFolderCase{"Usable", [](const auto& scratch) { return AppFolders::UnderRoot(scratch); }, nullptr},
        DataFolderCase{"AFileWhereTheFolderGoes", [](const auto& scratch) { return UnderAFile(scratch, "data"); },
                       "cannot create the data folder"},
        DataFolderCase{"AFileWhereItsParentGoes",
                       [](const auto& scratch) {
                         // Here the root itself is the file, so the obstacle sits one level above
                         // the data folder.
                         EXPECT_TRUE(FileIo::Write(scratch / "root", "a file"));
                         return AppFolders::UnderRoot(scratch / "root");
                       },
                       "cannot create the data folder"},
        DataFolderCase{"ReadOnly", [](const auto& scratch) { return AppFolders(scratch, "/proc/self", scratch); },
                       "cannot write in the data folder /proc/self"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
