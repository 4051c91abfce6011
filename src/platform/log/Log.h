#pragma once

#include <string_view>
#include <vector>

#include "platform/log/LogLine.h"

namespace engine {

// The platform log: every line goes to a buffer tests can read and, unless muted, to stderr, where a
// run of identical lines is folded into its first line and a repeat count (said at the next different
// line, at Flush, when muted and at exit).
class Log {
 public:
  static void Info(std::string_view text);
  static void Error(std::string_view text);

  static const std::vector<LogLine>& Lines();
  static bool Contains(LogLevel level, std::string_view text);
  static void Clear();
  static void SetEcho(bool echoToStderr);
  static void Flush();
};

}  // namespace engine
