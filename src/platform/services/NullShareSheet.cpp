/*
 * Answers the queued shares from a swapped-out list, so a callback can queue another for the next
 * poll.
 */
#include "platform/services/NullShareSheet.h"

namespace engine {

void NullShareSheet::Poll() {
  std::vector<ShareRequest> pending;
  pending.swap(pending_);
  for (const ShareRequest& request : pending) request.Answer(ShareResult::NOT_SHARED, "");
}

}  // namespace engine
