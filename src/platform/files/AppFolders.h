#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The three folders the game uses: packaged data (read-only assets shipped with the game), persistent
// data (settings, saves; kept between runs) and a temporary cache (may be wiped at any time).
// The persistent and cache folders are created when first asked for.
class AppFolders {
 public:
  // Reads an environment variable; std::nullopt when it is not set.
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  AppFolders(std::filesystem::path assets, std::filesystem::path data, std::filesystem::path cache);

  // The desktop rule. With `dataDir` (the game's --data-dir): DIR/data and DIR/cache. Otherwise
  // $XDG_DATA_HOME/brinewick and $XDG_CACHE_HOME/brinewick, falling back to ~/.local/share/brinewick and
  // ~/.cache/brinewick when a variable is unset, empty or not an absolute path. Packaged data is the
  // program's data root's assets folder (DataRoot).
  static AppFolders ForDesktop(const std::optional<std::filesystem::path>& dataDir);
  static AppFolders ForDesktop(const std::optional<std::filesystem::path>& dataDir,
                               const Environment& environment);

  // The user's pictures folder: XDG_PICTURES_DIR as $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/…) sets it,
  // an absolute path or one under "$HOME/" (nothing else is expanded), else ~/Pictures.
  static std::filesystem::path DesktopPictures();
  static std::filesystem::path DesktopPictures(const Environment& environment);

  // All three under one root (ROOT/assets, ROOT/data, ROOT/cache), for tests.
  static AppFolders UnderRoot(const std::filesystem::path& root);

  const std::filesystem::path& Assets() const;
  // These create the folder if it is missing; a failure to create it is logged and the path returned
  // anyway, so the file operation that follows reports its own failure.
  const std::filesystem::path& Data() const;
  const std::filesystem::path& Cache() const;

  // Why the persistent folder cannot keep anything (a file stands where it goes, or it is read-only),
  // found by creating it and a file in it; none when it can. Progress is not kept while there is one.
  std::optional<std::string> DataProblem() const;

 private:
  std::filesystem::path assets;
  std::filesystem::path data;
  std::filesystem::path cache;
};

}  // namespace engine
