#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/CommandLine.h"
#include "shell/StartOptions.h"

namespace brinewick {

// The desktop game's command line, read as strictly as the simulator's (a mistake is a
// CommandLine::Error): the start options, and what only a desktop has.
struct DesktopOptions {
  // The usage line, the scenes named from the game's list.
  static std::string Usage();

  StartOptions start;
  std::optional<std::filesystem::path> dataDir;
  int width = 540;
  int height = 960;
  std::optional<int> frames;
  std::optional<std::filesystem::path> screenshot;
  bool developer = false;
  bool stats = false;  // prints the time to the first frame and the peak memory on exit
  std::optional<int> shareAt;
  bool help = false;  // --help or -h: print the usage, nothing else

  // The arguments after the program's name.
  static DesktopOptions Parse(const std::vector<std::string_view>& args);
};

}  // namespace brinewick
