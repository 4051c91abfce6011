#pragma once

#include <cstddef>
#include <string_view>

namespace testsupport {

// Looks through engine::Log's buffered lines for error-level lines.
class LogSearch {
 public:
  static bool ErrorContaining(std::string_view fragment);
  static std::size_t ErrorCount();
};

}  // namespace testsupport
