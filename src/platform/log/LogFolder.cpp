/*
 * Passes on the first line of a run and counts its repeats until another line or a flush ends it.
 */
#include "platform/log/LogFolder.h"

#include <utility>

namespace engine {

LogFolder::LogFolder(Print print) : print_(std::move(print)) {}

void LogFolder::Write(LogLevel level, std::string_view text) {
  if (hasLast_ && last_.level == level && last_.text == text) {
    ++repeats_;
    return;
  }
  // Reports the old run's count before the new line, keeping the output in order.
  Flush();
  print_(level, text);
  last_.level = level;
  last_.text.assign(text);
  hasLast_ = true;
}

void LogFolder::Flush() {
  if (repeats_ > 0) {
    print_(last_.level, repeats_ == 1 ? std::string("last message repeated 1 time")
                                      : "last message repeated " + std::to_string(repeats_) + " times");
  }
  repeats_ = 0;
  hasLast_ = false;
}

}  // namespace engine
