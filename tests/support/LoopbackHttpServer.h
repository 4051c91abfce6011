#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// What the server sends back for one path.
struct LoopbackAnswer {
  long status = 200;
  std::string body;
  // Held back this long before anything is sent.
  std::chrono::milliseconds delay{0};
  // Extra header lines (Content-Length and Connection are always added).
  std::vector<std::pair<std::string, std::string>> headers;
  // Sends the body over and over, without a length, until the client hangs up or the server stops.
  bool endless = false;
};

// A tiny HTTP/1.1 server for tests on 127.0.0.1 with an ephemeral port, answering every GET from a table
// of canned answers on background threads (one per connection, closed after each answer). A target is
// looked up whole first, then without its query string; anything else gets 404 "no answer for <target>".
// Destroying the server stops it at once, cutting short any delayed answers.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer();  // throws std::runtime_error if no socket can be opened
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Serve(const std::string& path, long status, std::string body,
             std::chrono::milliseconds delay = std::chrono::milliseconds{0});
  void Serve(const std::string& path, LoopbackAnswer answer);
  // A 302 to location (a path on this server or a whole URL).
  void Redirect(const std::string& path, std::string location);

  std::uint16_t Port() const { return port; }
  std::string Url(std::string_view path) const;
  // Request targets received so far, in arrival order.
  std::vector<std::string> Received() const;

 private:
  struct Connection {
    std::thread thread;
    bool finished = false;
  };

  void AcceptLoop();
  void Answer(int socket);
  bool ReadRequest(int socket, std::string& target) const;
  LoopbackAnswer Lookup(const std::string& target) const;
  // Waits until the server stops or the time is up; true if it stopped.
  bool WaitForStop(std::chrono::milliseconds timeout) const;
  void ReapFinishedConnections();

  int listenSocket = -1;
  int stopPipe[2] = {-1, -1};
  std::uint16_t port = 0;

  mutable std::mutex mutex;
  std::map<std::string, LoopbackAnswer> answers;
  std::vector<std::string> received;
  std::list<Connection> connections;

  std::thread acceptThread;
};

}  // namespace testsupport
