#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/OneShot.h"

namespace engine {

// What a source has played as one-shots, kept small for long runs: a count per clip name and the most
// recent RECENT_LIMIT one-shots.
class OneShotHistory {
 public:
  static constexpr std::size_t RECENT_LIMIT = 32;

  void Record(const OneShot& shot);
  std::uint64_t Count(std::string_view clipName) const;
  // Oldest first.
  const std::deque<OneShot>& Recent() const { return recent_; }

 private:
  std::map<std::string, std::uint64_t, std::less<>> counts_;
  std::deque<OneShot> recent_;
};

}  // namespace engine
