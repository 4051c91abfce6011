#pragma once

#include <string_view>

#include "platform/log/LogLine.h"
#include "platform/log/LogRing.h"

namespace engine {

// The platform log: every line goes to a buffer tests can read (the last 10000, oldest first) and,
// unless muted, to a printer (stderr unless the backend sets its own), where a run of identical lines is
// folded into its first line and a repeat count (said at the next different line, at Flush, when muted,
// when the printer changes and at exit).
class Log {
 public:
  using Printer = void (*)(LogLevel level, std::string_view text);

  static constexpr std::size_t MAX_BUFFERED_LINES = 10000;

  static void Info(std::string_view text);
  static void Error(std::string_view text);

  static const LogRing& Lines();
  static bool Contains(LogLevel level, std::string_view text);
  static void Clear();
  static void SetEcho(bool echo);
  // Where echoed lines are printed from now on; nullptr prints to stderr again.
  static void SetPrinter(Printer printer);
  static void Flush();
};

}  // namespace engine
