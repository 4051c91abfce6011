#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace testsupport {

// A port on 127.0.0.1 that refuses connections for as long as this object lives: the port is bound but
// never listened on, so nothing else can take it and every connection attempt is reset.
class RefusingLoopbackPort {
 public:
  RefusingLoopbackPort();  // throws std::runtime_error if no socket can be bound
  ~RefusingLoopbackPort();
  RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
  RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;

  std::uint16_t Port() const { return port; }
  std::string Url(std::string_view path) const;

 private:
  int boundSocket = -1;
  std::uint16_t port = 0;
};

}  // namespace testsupport
