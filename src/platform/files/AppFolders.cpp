/*
 * Works out where the game's packaged, persistent and cached files live, and where the user's
 * pictures are, from environment variables with the home folder as the fallback. Both desktop
 * rules come in two forms: the short one passes the real process environment to the one that takes
 * a lookup function, so the rule can also run on made-up variables. Building an AppFolders creates
 * no folder; that waits until the persistent or cache folder is asked for or probed.
 */
#include "platform/files/AppFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/files/DataRoot.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr const char* APP_NAME = "brinewick";

std::optional<std::string> ProcessEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path HomeFolder(const AppFolders::Environment& environment) {
  // An empty HOME counts as unset. The user's password entry is asked next, then the current
  // folder serves, with an error logged.
  if (std::optional<std::string> home = environment("HOME"); home && !home->empty()) return *home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  Log::Error("files: no home folder known; keeping data under the current folder");
  return std::filesystem::current_path();
}

// An XDG base folder: the variable when it holds an absolute path, else ~/fallback.
std::filesystem::path BaseFolder(const AppFolders::Environment& environment, std::string_view variable,
                                 const std::filesystem::path& fallback) {
  if (std::optional<std::string> value = environment(variable); value && !value->empty()) {
    std::filesystem::path path(*value);
    // A relative value is passed over, as it would make the folder depend on where the game was
    // started. With HOME=/home/u and a fallback of .cache the result is then /home/u/.cache.
    if (path.is_absolute()) return path;
  }
  return HomeFolder(environment) / fallback;
}

void EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Error("files: could not create folder " + folder.string() + ": " + error.message());
}

}  // namespace

AppFolders::AppFolders(std::filesystem::path assets, std::filesystem::path data, std::filesystem::path cache)
    : assets(std::move(assets)), data(std::move(data)), cache(std::move(cache)) {}

AppFolders AppFolders::ForDesktop(const std::optional<std::filesystem::path>& dataDir) {
  return ForDesktop(dataDir, ProcessEnvironment);
}

AppFolders AppFolders::ForDesktop(const std::optional<std::filesystem::path>& dataDir,
                                  const Environment& environment) {
  if (dataDir) {
    // Absolute, so a later change of the working folder cannot move the game's data.
    std::filesystem::path root = std::filesystem::absolute(*dataDir);
    return AppFolders(DataRoot::OfThisProgram().Assets(), root / "data", root / "cache");
  }
  return AppFolders(DataRoot::OfThisProgram().Assets(),
                    BaseFolder(environment, "XDG_DATA_HOME", ".local/share") / APP_NAME,
                    BaseFolder(environment, "XDG_CACHE_HOME", ".cache") / APP_NAME);
}

std::filesystem::path AppFolders::DesktopPictures() { return DesktopPictures(ProcessEnvironment); }

std::filesystem::path AppFolders::DesktopPictures(const Environment& environment) {
  const std::filesystem::path home = HomeFolder(environment);
  std::ifstream dirs(BaseFolder(environment, "XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  constexpr std::string_view KEY = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view HOME = "$HOME";
  for (std::string line; std::getline(dirs, line);) {
    // The key ends with the opening quote, so a line with nothing after it passes both text tests;
    // the length test drops it before the subtraction below goes under zero.
    if (!line.starts_with(KEY) || !line.ends_with('"') || line.size() < KEY.size() + 1) continue;
    // The key is 18 characters long: the line XDG_PICTURES_DIR="$HOME/Art" has 28, so the 9 of
    // $HOME/Art are taken.
    const std::string value = line.substr(KEY.size(), line.size() - KEY.size() - 1);
    if (value.starts_with('/')) return value;
    // $HOME must be a whole path part: $HOMEWORK/Art is passed over and the search goes on.
    if (value.starts_with(HOME) && (value.size() == HOME.size() || value[HOME.size()] == '/')) {
      const std::string rest = value.substr(HOME.size());
      // Joining an absolute path would replace home, so /Art becomes Art first.
      return rest.empty() ? home : home / std::filesystem::path(rest).relative_path();
    }
  }
  return home / "Pictures";
}

AppFolders AppFolders::UnderRoot(const std::filesystem::path& root) {
  return AppFolders(root / "assets", root / "data", root / "cache");
}

const std::filesystem::path& AppFolders::Assets() const { return assets; }

const std::filesystem::path& AppFolders::Data() const {
  // Runs on each call, so a folder deleted while the game runs is made again.
  EnsureFolder(data);
  return data;
}

const std::filesystem::path& AppFolders::Cache() const {
  EnsureFolder(cache);
  return cache;
}

std::optional<std::string> AppFolders::DataProblem() const {
  std::error_code error;
  std::filesystem::create_directories(data, error);
  // A file standing where the folder goes is an error here too.
  if (error) return "cannot create the data folder " + data.string() + ": " + error.message();
  const std::filesystem::path probe = data / (".probe-" + std::to_string(::getpid()));
  // O_EXCL fails on a name already taken, so the probe never opens a file that was there before.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot write in the data folder " + data.string() + ": " + std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

}  // namespace engine
