#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { INFO, ERROR };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The platform log: every line goes to stderr (unless muted) and to a buffer tests can read.
class Log {
 public:
  static void Info(std::string_view text);
  static void Error(std::string_view text);

  static const std::vector<LogLine>& Lines();
  static bool Contains(LogLevel level, std::string_view text);
  static void Clear();
  static void SetEcho(bool echoToStderr);
};

}  // namespace engine
