/*
 * Defines the severity and text that make up a log entry.
 */
#pragma once

#include <string>

namespace engine {

enum class LogLevel { INFO, ERROR };

struct LogLine {
  LogLevel level;
  std::string text;
};

}  // namespace engine
