#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

struct emscripten_fetch_t;

namespace engine {

// The web build's HTTP client: the browser's fetch (emscripten_fetch), answers kept until Poll() so that
// requests finish on the frame loop as on the desktop. The browser follows redirects and checks
// certificates; a body larger than the limit, a timeout or no answer at all is a network error.
// Requests still pending when the client is destroyed are given up: their callbacks never run (the
// browser's transfer ends on its own).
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
    std::shared_ptr<HttpRequest> request;
    emscripten_fetch_t* fetch = nullptr;
    bool done = false;
    long status = 0;  // 0 when nothing came back
    std::string body;
    std::string error;
  };

  static void Finished(emscripten_fetch_t* fetch);

  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
