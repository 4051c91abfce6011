/*
 * Scans the log's buffered lines afresh on each call and considers those at error level alone.
 * Errors from earlier work count until the log is cleared, and an empty fragment matches any
 * error.
 */
#include "support/LogSearch.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace testsupport {

bool LogSearch::ErrorContaining(std::string_view fragment) {
  const auto& lines = engine::Log::Lines();
  return std::any_of(lines.begin(), lines.end(), [fragment](const engine::LogLine& line) {
    return line.level == engine::LogLevel::ERROR && line.text.find(fragment) != std::string::npos;
  });
}

std::size_t LogSearch::ErrorCount() {
  const auto& lines = engine::Log::Lines();
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) {
    return line.level == engine::LogLevel::ERROR;
  }));
}

}  // namespace testsupport
