#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Reply.h"

namespace engine {

class HttpClient;

// One HTTP GET as seen by the game. It is pending until its client finishes it inside HttpClient::Poll(),
// then holds either an answer (any status, 4xx and 5xx included, with its body) or a network failure
// (nothing usable came back: refused, timed out, bad URL, body over the size limit).
class HttpRequest {
 public:
  using Callback = std::function<void(const HttpRequest&)>;

  explicit HttpRequest(std::string url);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& Url() const { return url; }
  bool IsDone() const { return state != State::PENDING; }
  bool IsNetworkError() const { return state == State::FAILED; }
  // What went wrong, for a network failure; empty otherwise.
  const std::string& ErrorText() const { return errorText; }
  // The answer's HTTP status; 0 while pending and for a network failure.
  long Status() const { return status; }
  // The answer's body; empty while pending and for a network failure.
  const std::string& Body() const { return body; }

  // Callbacks run once, in the order added, on the main thread inside HttpClient::Poll() when the request
  // finishes, unless their owner has gone by then. One added to a request that is already done runs at
  // once, before OnComplete returns.
  void OnComplete(HookOwner owner, Callback callback);

 private:
  friend class HttpClient;

  enum class State { PENDING, ANSWERED, FAILED };

  void FinishWithAnswer(long answerStatus, std::string answerBody);
  void FinishWithNetworkError(std::string text);
  void RunCallbacks();
  void DropCallbacks();

  std::string url;
  State state = State::PENDING;
  long status = 0;
  std::string body;
  std::string errorText;
  std::vector<Reply<const HttpRequest&>> callbacks;
};

}  // namespace engine
