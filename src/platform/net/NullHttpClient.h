#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace engine {

// The HTTP provider of a runtime that never goes online: every request fails on the next poll, as it
// would with no network.
class NullHttpClient : public HttpClient {
 public:
  std::shared_ptr<HttpRequest> Get(std::string url) override;
  void Poll() override;

 private:
  std::vector<std::shared_ptr<HttpRequest>> pending_;
};

}  // namespace engine
