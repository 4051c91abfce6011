#include "platform/backend/web/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Closing a fetch still under way calls its error handler from inside the close: that call must not
// close it again.
void Close(emscripten_fetch_t* fetch) {
  static bool closing = false;
  if (closing) return;
  closing = true;
  emscripten_fetch_close(fetch);
  closing = false;
}

}  // namespace

FetchHttpClient::~FetchHttpClient() {
  for (const auto& transfer : transfers_) {
    // Left to finish: the browser would still write its answer into a fetch closed now. It closes
    // itself when it ends (Finished finds no transfer).
    if (transfer->fetch) transfer->fetch->userData = nullptr;
    Abandon(*transfer->request);
  }
}

std::shared_ptr<HttpRequest> FetchHttpClient::Get(std::string url) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::make_shared<HttpRequest>(url);
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs = TIMEOUT_MILLISECONDS;
  attributes.onsuccess = Finished;
  attributes.onerror = Finished;
  attributes.userData = transfer.get();
  std::shared_ptr<HttpRequest> request = transfer->request;
  Transfer& started = *transfers_.emplace_back(std::move(transfer));
  // The handle is kept only while the request runs: a refusal inside the call has closed it already.
  emscripten_fetch_t* fetch = emscripten_fetch(&attributes, request->Url().c_str());
  if (!started.done) started.fetch = fetch;
  return request;
}

void FetchHttpClient::Finished(emscripten_fetch_t* fetch) {
  auto* transfer = static_cast<Transfer*>(fetch->userData);
  if (!transfer) {  // given up by the client's destructor
    Close(fetch);
    return;
  }
  transfer->done = true;
  transfer->fetch = nullptr;
  // The browser says 0 for no answer (refused, offline, blocked); 65535 for one aborted.
  if (fetch->status == 0 || fetch->status == 65535) {
    transfer->error = fetch->statusText[0] != '\0' ? fetch->statusText : "no answer from the server";
  } else if (fetch->numBytes > MAX_BODY_BYTES) {
    transfer->error = "the answer is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
  } else {
    transfer->status = fetch->status;
    transfer->body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  fetch->userData = nullptr;
  Close(fetch);
}

void FetchHttpClient::Poll() {
  // Taken out first: a callback may start another request.
  std::vector<std::unique_ptr<Transfer>> finished;
  const auto firstPending = std::stable_partition(transfers_.begin(), transfers_.end(),
                                                  [](const auto& transfer) { return !transfer->done; });
  std::move(firstPending, transfers_.end(), std::back_inserter(finished));
  transfers_.erase(firstPending, transfers_.end());
  for (const auto& transfer : finished) {
    if (transfer->status == 0) {
      FinishWithNetworkError(*transfer->request, std::move(transfer->error));
    } else {
      FinishWithAnswer(*transfer->request, transfer->status, std::move(transfer->body));
    }
  }
}

}  // namespace engine
