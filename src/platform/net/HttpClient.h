#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/net/HttpRequest.h"

namespace engine {

// Starts HTTP GET requests and finishes them on the main thread. The runtime calls Poll() once per frame;
// it never blocks, and every request finishes (and runs its callbacks) inside it, never inside Get().
// Callbacks may start new requests but must not destroy the client.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  virtual std::shared_ptr<HttpRequest> Get(std::string url) = 0;
  virtual void Poll() = 0;

 protected:
  HttpClient() = default;

  // For implementations: finish a request and run its callbacks, or give it up unfinished (on shutdown),
  // releasing its callbacks without running them.
  static void FinishWithAnswer(HttpRequest& request, long status, std::string body) {
    request.FinishWithAnswer(status, std::move(body));
  }
  static void FinishWithNetworkError(HttpRequest& request, std::string text) {
    request.FinishWithNetworkError(std::move(text));
  }
  static void Abandon(HttpRequest& request) { request.DropCallbacks(); }
};

}  // namespace engine
