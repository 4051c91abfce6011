/*
 * Answers HTTP requests on the loopback address with responses set by path. One thread accepts
 * clients and starts a thread for each, which reads the request head, records the target, looks up
 * the answer, waits out its delay and sends it. The mutex guards the answers, the recorded targets
 * and the connection list, which these threads share with the test. A pipe written once by the
 * destructor ends the waits that poll it, so the threads can be joined.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testsupport {
namespace {

// Tested before each read of up to 4096 bytes, so a request can reach 65536 + 4096 bytes before it
// is dropped.
constexpr std::size_t MAX_REQUEST_BYTES = 64 * 1024;
// A client that stops sending mid-request is dropped after this long.
constexpr std::chrono::milliseconds READ_TIMEOUT{5000};

// A send may take only part of the data, so it repeats from where the last one stopped.
// MSG_NOSIGNAL turns a client that hung up into an error return; otherwise SIGPIPE could end the
// test process.
void SendAll(int socket, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// Repeats data while the client takes it; false once the client is gone or the stop pipe is readable.
bool SendWhileWanted(int socket, int stopFd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    pollfd waits[2] = {{socket, POLLOUT, 0}, {stopFd, POLLIN, 0}};
    const int ready = poll(waits, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || waits[1].revents != 0 || (waits[0].revents & (POLLERR | POLLHUP)) != 0) return false;
    // MSG_DONTWAIT keeps the wait in poll, where the stop pipe is watched too; a blocking send
    // would not notice a stop.
    const ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  if (pipe(stopPipe) != 0) throw std::runtime_error("LoopbackHttpServer: pipe failed");
  listenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back below.
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  if (listenSocket < 0 || bind(listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(listenSocket, 64) != 0 ||
      getsockname(listenSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // A constructor that throws gets no destructor call, so what was opened so far is closed by
    // hand.
    if (listenSocket >= 0) close(listenSocket);
    close(stopPipe[0]);
    close(stopPipe[1]);
    throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  // Started last, because the loop uses the listening socket and the pipe at once.
  acceptThread = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The pipe is never drained, so once written it wakes every wait in every thread for good.
  const char stop = 1;
  while (write(stopPipe[1], &stop, 1) < 0 && errno == EINTR) {
  }
  // The accept thread goes first, as it alone adds and removes connections. After that the list
  // can be walked without the mutex, which the connection threads still need to mark themselves
  // finished; holding it while joining would deadlock.
  acceptThread.join();
  for (Connection& connection : connections) connection.thread.join();
  // Closed only after the joins, so no thread is still polling these descriptors.
  close(listenSocket);
  close(stopPipe[0]);
  close(stopPipe[1]);
}

void LoopbackHttpServer::Serve(const std::string& path, long status, std::string body,
                               std::chrono::milliseconds delay) {
  Serve(path, LoopbackAnswer{status, std::move(body), delay, {}});
}

void LoopbackHttpServer::Serve(const std::string& path, LoopbackAnswer answer) {
  std::lock_guard lock(mutex);
  answers[path] = std::move(answer);
}

void LoopbackHttpServer::Redirect(const std::string& path, std::string location) {
  Serve(path, LoopbackAnswer{302, "", std::chrono::milliseconds{0}, {{"Location", std::move(location)}}});
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

std::vector<std::string> LoopbackHttpServer::Received() const {
  // Returns a copy made under the lock, so later requests don't change what the caller holds.
  std::lock_guard lock(mutex);
  return received;
}

void LoopbackHttpServer::AcceptLoop() {
  pollfd waits[2] = {{listenSocket, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
  while (true) {
    // Runs on each pass, so finished threads are joined when the next client arrives, not only at
    // the end.
    ReapFinishedConnections();
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waits[1].revents != 0) return;
    if ((waits[0].revents & POLLIN) == 0) continue;
    const int client = accept4(listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    std::lock_guard lock(mutex);
    // A list keeps its elements in place, so the thread's reference stays valid as others come and
    // go. The lock is held until the thread handle is stored, and the new thread needs it to
    // report that it is finished.
    Connection& connection = connections.emplace_back();
    connection.thread = std::thread([this, &connection, client] {
      Answer(client);
      close(client);
      std::lock_guard done(mutex);
      connection.finished = true;
    });
  }
}

void LoopbackHttpServer::ReapFinishedConnections() {
  // Finished entries move here under the lock and are joined after its release, so other threads
  // aren't held up meanwhile.
  std::list<Connection> finished;
  {
    std::lock_guard lock(mutex);
    for (auto it = connections.begin(); it != connections.end();) {
      // Taken before the splice, after which `it` belongs to the other list.
      auto next = std::next(it);
      if (it->finished) finished.splice(finished.end(), connections, it);
      it = next;
    }
  }
  for (Connection& connection : finished) connection.thread.join();
}

void LoopbackHttpServer::Answer(int socket) {
  std::string target;
  if (!ReadRequest(socket, target)) return;
  {
    std::lock_guard lock(mutex);
    // Recorded before the delay, so a test can see a request whose answer is still pending.
    received.push_back(target);
  }
  const LoopbackAnswer answer = Lookup(target);
  if (answer.delay.count() > 0 && WaitForStop(answer.delay)) return;

  // An empty reason phrase is valid HTTP/1.1 and spares a table of them.
  std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " \r\n";
  for (const auto& [name, value] : answer.headers) response += name + ": " + value + "\r\n";
  if (answer.endless) {
    // No length: the body runs until the connection closes, which only the client will do.
    response += "Connection: close\r\n\r\n";
    if (!SendWhileWanted(socket, stopPipe[0], response)) return;
    // The chunk must not be empty: SendWhileWanted would return true without polling, and the loop
    // below would never end.
    const std::string chunk = answer.body.empty() ? std::string(4096, 'x') : answer.body;
    while (SendWhileWanted(socket, stopPipe[0], chunk)) {
    }
    return;
  }
  response += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
  response += "Connection: close\r\n\r\n";
  response += answer.body;
  SendAll(socket, response);
}

// Reads up to the blank line that ends the headers and ignores any request body. The timeout
// starts anew with each wait, so it limits a pause and not the whole request.
bool LoopbackHttpServer::ReadRequest(int socket, std::string& target) const {
  std::string request;
  pollfd waits[2] = {{socket, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
  while (request.find("\r\n\r\n") == std::string::npos) {
    if (request.size() > MAX_REQUEST_BYTES) return false;
    const int ready = poll(waits, 2, static_cast<int>(READ_TIMEOUT.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || waits[1].revents != 0) return false;
    char buffer[4096];
    const ssize_t n = recv(socket, buffer, sizeof(buffer), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // Request line: METHOD SP TARGET SP VERSION
  const std::size_t targetStart = request.find(' ');
  // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, which gives the six characters "/a?b=1".
  const std::size_t targetEnd = request.find(' ', targetStart + 1);
  if (targetStart == std::string::npos || targetEnd == std::string::npos) return false;
  target = request.substr(targetStart + 1, targetEnd - targetStart - 1);
  return true;
}

LoopbackAnswer LoopbackHttpServer::Lookup(const std::string& target) const {
  std::lock_guard lock(mutex);
  auto found = answers.find(target);
  // Without an exact match the query is dropped, so "/a?b=1" finds the answer for "/a". The exact
  // target comes first, so one query can have its own answer.
  if (found == answers.end()) found = answers.find(target.substr(0, target.find('?')));
  if (found != answers.end()) return found->second;
  return LoopbackAnswer{404, "no answer for " + target, std::chrono::milliseconds{0}, {}};
}

bool LoopbackHttpServer::WaitForStop(std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  pollfd wait = {stopPipe[0], POLLIN, 0};
  while (true) {
    // Worked out again after an interrupted poll, so signals don't lengthen the wait. Rounding up
    // turns a last 0.4 ms into 1; rounding down would give 0 and end the delay early.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    const int ready = poll(&wait, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return false;
  }
}

}  // namespace testsupport
