#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/log/LogLine.h"

namespace engine {

// Folds runs of identical lines for a reader of the log: the first line of a run is printed at once,
// the rest are counted and said in one "last message repeated N times" line when a different line
// comes or at Flush.
class LogFolder {
 public:
  using Print = std::function<void(LogLevel, std::string_view)>;

  explicit LogFolder(Print print);

  void Write(LogLevel level, std::string_view text);
  // Says the pending repeat count, if any; the next line starts a new run.
  void Flush();

 private:
  Print print_;
  LogLine last_;
  bool hasLast_ = false;
  std::size_t repeats_ = 0;
};

}  // namespace engine
