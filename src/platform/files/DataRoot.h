#pragma once

#include <filesystem>

namespace engine {

// Where the game's shipped data is, found from where the program is rather than from where it was built,
// so that a build tree or an installed copy can be moved. A program installed as PREFIX/bin/NAME reads
// PREFIX/share/brinewick; one in a build tree reads its own folder (which holds art/, sound/, fonts/ and
// a link to the repository's assets/). Both hold the same layout.
class DataRoot {
 public:
  explicit DataRoot(std::filesystem::path root);

  // The rule, for the folder a program is in.
  static DataRoot ForProgramIn(const std::filesystem::path& programFolder);
  // The running program's, found once (from /proc/self/exe; the working folder when that cannot be read).
  static const DataRoot& OfThisProgram();

  const std::filesystem::path& Root() const;
  std::filesystem::path Assets() const;  // config, levels, language tables
  std::filesystem::path Atlas() const;   // the packed pictures
  std::filesystem::path Sound() const;   // the baked clips
  std::filesystem::path Font() const;    // the labels' font
  std::filesystem::path HangulFont() const;  // the letters the labels' font lacks

 private:
  std::filesystem::path root;
};

}  // namespace engine
