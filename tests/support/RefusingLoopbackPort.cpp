/*
 * Reserves a loopback port by binding a socket without listening on it, and builds URLs that point
 * there.
 */
#include "support/RefusingLoopbackPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

RefusingLoopbackPort::RefusingLoopbackPort() {
  boundSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // The port was left at 0 in the address, so the system picks a free one, and getsockname then
  // reads back which.
  if (boundSocket < 0 || bind(boundSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      getsockname(boundSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when a constructor throws, so the socket is closed here.
    if (boundSocket >= 0) close(boundSocket);
    throw std::runtime_error("RefusingLoopbackPort: cannot bind on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
}

RefusingLoopbackPort::~RefusingLoopbackPort() { close(boundSocket); }

std::string RefusingLoopbackPort::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

}  // namespace testsupport
