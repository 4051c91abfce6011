#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Runs a program to completion (no shell), capturing what it writes.
class Subprocess {
 public:
  struct Result {
    int exitCode = -1;  // -1 when it could not start or did not exit normally
    std::string out;
    std::string err;
  };

  static Result Run(const std::vector<std::string>& argv);
};

}  // namespace testsupport
