#pragma once

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace testsupport {

// Polls the client with a short sleep until every request is done or the bounded wait runs out;
// true if all finished.
inline bool PollUntilDone(engine::HttpClient& client,
                          const std::vector<std::shared_ptr<engine::HttpRequest>>& requests,
                          std::chrono::milliseconds maxWait = std::chrono::seconds{10}) {
  const auto allDone = [&] {
    for (const auto& request : requests) {
      if (!request->IsDone()) return false;
    }
    return true;
  };
  const auto deadline = std::chrono::steady_clock::now() + maxWait;
  while (!allDone() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds{2});
  }
  return allDone();
}

inline bool PollUntilDone(engine::HttpClient& client, const std::shared_ptr<engine::HttpRequest>& request,
                          std::chrono::milliseconds maxWait = std::chrono::seconds{10}) {
  return PollUntilDone(client, std::vector{request}, maxWait);
}

}  // namespace testsupport
