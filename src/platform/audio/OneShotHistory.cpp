/*
 * Record feeds both a per-name tally that is never trimmed and a queue that drops its oldest
 * entry, so Count can exceed what the queue holds.
 */
#include "platform/audio/OneShotHistory.h"

namespace engine {

void OneShotHistory::Record(const OneShot& shot) {
  auto it = counts_.find(shot.clip.name);
  if (it == counts_.end()) it = counts_.emplace(shot.clip.name, 0).first;
  ++it->second;
  recent_.push_back(shot);
  if (recent_.size() > RECENT_LIMIT) recent_.pop_front();
}

std::uint64_t OneShotHistory::Count(std::string_view clipName) const {
  const auto it = counts_.find(clipName);
  return it == counts_.end() ? 0 : it->second;
}

}  // namespace engine
