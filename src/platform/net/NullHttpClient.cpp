/*
 * Get queues each request still pending, and Poll fails the queued ones with a network error.
 */
#include "platform/net/NullHttpClient.h"

namespace engine {

std::shared_ptr<HttpRequest> NullHttpClient::Get(std::string url) {
  auto request = std::make_shared<HttpRequest>(std::move(url));
  pending_.push_back(request);
  return request;
}

void NullHttpClient::Poll() {
  std::vector<std::shared_ptr<HttpRequest>> finishing;
  // Swapped out first, since a callback may call Get; that request waits for the next Poll.
  finishing.swap(pending_);
  for (const auto& request : finishing) FinishWithNetworkError(*request, "offline");
}

}  // namespace engine
