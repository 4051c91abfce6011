#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/MatchSimulator.h"

namespace brinewick {

// The simulator's command line, read strictly: every option known and given once, every number whole and
// in range, and the seeds of all the matches within the 64-bit range.
struct SimulatorArguments {
  static constexpr int LEVELS = 10;

  // A command line that cannot be played; what() says why.
  class Error : public std::invalid_argument {
   public:
    using std::invalid_argument::invalid_argument;
  };

  SimulationOptions options;
  int matches = 1;
  std::string botName = "capable";
  bool json = false;

  // The arguments after the program's name.
  static SimulatorArguments Parse(const std::vector<std::string_view>& args);
};

}  // namespace brinewick
