#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/Subprocess.h"

namespace testsupport {

// The platform's object serializer, as tools/reference-serializer run with mono.
class ReferenceSerializer {
 public:
  // Empty when the tool is built and mono runs it; otherwise what is missing, for a test to fail with.
  static const std::string& Missing();

  // Writes a named state to `out`; the result's `out` is the state's JSON ("null" for a root that is
  // no GameData).
  static Subprocess::Result Write(const std::string& state, const std::filesystem::path& out);
  // The JSON of the GameData in `file`; exit code 3 when its root is another type.
  static Subprocess::Result Read(const std::filesystem::path& file);
  static Subprocess::Result Run(const std::vector<std::string>& args);
};

}  // namespace testsupport
