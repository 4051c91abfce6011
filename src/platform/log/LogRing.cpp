/*
 * Appends until full, then overwrites at oldest_, which is also where reading starts.
 */
#include "platform/log/LogRing.h"

namespace engine {

LogRing::LogRing(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

void LogRing::Push(LogLevel level, std::string_view text) {
  if (lines_.size() < capacity_) {
    lines_.push_back({level, std::string(text)});
    return;
  }
  LogLine& slot = lines_[oldest_];
  slot.level = level;
  slot.text.assign(text);
  // With capacity 3, the fourth push overwrites slot 0 and leaves oldest_ at 1.
  oldest_ = (oldest_ + 1) % capacity_;
}

void LogRing::Clear() {
  lines_.clear();
  oldest_ = 0;
}

}  // namespace engine
