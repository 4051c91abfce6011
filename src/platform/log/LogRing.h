#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/log/LogLine.h"

namespace engine {

// The last lines of the log, oldest first, in a ring of fixed capacity: past the capacity a new line
// takes the oldest one's place (reusing its text's storage), so a line costs the same however long the
// run has been going.
class LogRing {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = LogLine;
    using difference_type = std::ptrdiff_t;
    using pointer = const LogLine*;
    using reference = const LogLine&;

    Iterator() = default;
    Iterator(const LogRing* ring, std::size_t index) : ring_(ring), index_(index) {}

    reference operator*() const { return (*ring_)[index_]; }
    pointer operator->() const { return &(*ring_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_ && ring_ == other.ring_; }

   private:
    const LogRing* ring_ = nullptr;
    std::size_t index_ = 0;
  };

  explicit LogRing(std::size_t capacity);

  void Push(LogLevel level, std::string_view text);
  void Clear();

  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  // The line `index` places after the oldest kept one.
  const LogLine& operator[](std::size_t index) const { return lines_[(oldest_ + index) % lines_.size()]; }
  const LogLine& back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  std::size_t capacity_;
  std::vector<LogLine> lines_;  // grows to the capacity, then its slots are overwritten in turn
  std::size_t oldest_ = 0;
};

}  // namespace engine
