#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpClient.h"

namespace engine {

// The web build's HTTP client: the browser's fetch, answers kept on the page until Poll() so that
// requests finish on the frame loop as on the desktop. The browser follows redirects and checks
// certificates; a body larger than the limit, a timeout or no answer at all is a network error.
// Requests still pending when the client is destroyed are given up: their callbacks never run and their
// answers are dropped when they come.
class FetchHttpClient final : public HttpClient {
 public:
  static constexpr unsigned TIMEOUT_MILLISECONDS = 30000;
  static constexpr std::size_t MAX_BODY_BYTES = 1024 * 1024;

  FetchHttpClient() = default;
  ~FetchHttpClient() override;

  std::shared_ptr<HttpRequest> Get(std::string url) override;
  void Poll() override;

 private:
  struct Transfer {
    int id = 0;  // the page's name for the fetch
    std::shared_ptr<HttpRequest> request;
  };

  std::vector<Transfer> transfers_;
};

}  // namespace engine
