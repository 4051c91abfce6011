#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"

namespace engine {

// The desktop and headless HTTP client: libcurl's multi interface, driven without waiting from Poll().
// Up to 10 redirects are followed, to https anywhere or over plain http from loopback to loopback only
// (127.0.0.1, localhost, [::1]); any other is a network error. Certificates are verified, and a body
// larger than the limit fails the request as a network error. Requests still pending when the client is
// destroyed are given up: they stay pending and their callbacks never run.
class CurlHttpClient final : public HttpClient {
 public:
  static constexpr std::chrono::milliseconds DEFAULT_CONNECT_TIMEOUT{10000};
  static constexpr std::chrono::milliseconds DEFAULT_TOTAL_TIMEOUT{30000};
  static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 1024 * 1024;

  CurlHttpClient();
  ~CurlHttpClient() override;

  // Why a redirect from `from` to `to` is not followed; none when it may be.
  static std::optional<std::string> RefusedRedirect(const std::string& from, const std::string& to);

  std::shared_ptr<HttpRequest> Get(std::string url) override;
  void Poll() override;

  // These apply to requests started afterwards. A zero timeout means none.
  void SetConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout = timeout; }
  void SetTotalTimeout(std::chrono::milliseconds timeout) { totalTimeout = timeout; }
  void SetMaxBodyBytes(std::size_t bytes) { maxBodyBytes = bytes; }

 private:
  struct Transfers;

  std::unique_ptr<Transfers> transfers;
  std::chrono::milliseconds connectTimeout = DEFAULT_CONNECT_TIMEOUT;
  std::chrono::milliseconds totalTimeout = DEFAULT_TOTAL_TIMEOUT;
  std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
};

}  // namespace engine
