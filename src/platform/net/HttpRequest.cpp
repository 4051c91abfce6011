#include "platform/net/HttpRequest.h"

#include <utility>

namespace engine {

HttpRequest::HttpRequest(std::string url) : url(std::move(url)) {}

void HttpRequest::OnComplete(HookOwner owner, Callback callback) {
  Reply<const HttpRequest&> reply(std::move(owner), std::move(callback));
  if (IsDone()) {
    reply(*this);
    return;
  }
  callbacks.push_back(std::move(reply));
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
  std::vector<Reply<const HttpRequest&>> toRun = std::exchange(callbacks, {});
  for (const auto& callback : toRun) callback(*this);
}

void HttpRequest::DropCallbacks() { callbacks.clear(); }

}  // namespace engine
