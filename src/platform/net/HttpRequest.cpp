#include "platform/net/HttpRequest.h"

#include <utility>

namespace engine {

HttpRequest::HttpRequest(std::string url) : url(std::move(url)) {}

void HttpRequest::OnComplete(Callback callback) {
  if (IsDone()) {
    callback(*this);
    return;
  }
  callbacks.push_back(std::move(callback));
}

void HttpRequest::FinishWithAnswer(long answerStatus, std::string answerBody) {
  if (IsDone()) return;
  state = State::ANSWERED;
  status = answerStatus;
  body = std::move(answerBody);
  RunCallbacks();
}

void HttpRequest::FinishWithNetworkError(std::string text) {
  if (IsDone()) return;
  state = State::FAILED;
  errorText = std::move(text);
  RunCallbacks();
}

void HttpRequest::RunCallbacks() {
  // Taken out first: a callback may add another (which then runs at once), and whatever the callbacks
  // captured is released once they have run.
  std::vector<Callback> toRun = std::exchange(callbacks, {});
  for (Callback& callback : toRun) callback(*this);
}

void HttpRequest::DropCallbacks() { callbacks.clear(); }

}  // namespace engine
