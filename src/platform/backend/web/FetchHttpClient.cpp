#include "platform/backend/web/FetchHttpClient.h"

#include <emscripten.h>

#include <utility>

namespace {

// Starts a fetch and returns its number, the same for no other on the page (every client's included);
// its outcome waits in Module.httpAnswers: { status, bytes }, status 0 with the reason's text as bytes
// for a network error.
EM_JS(int, StartFetch, (const char* address, int timeout, int maxBytes), {
  const answers = Module.httpAnswers || (Module.httpAnswers = new Map());
  const id = Module.httpFetches = (Module.httpFetches || 0) + 1;
  const url = UTF8ToString(address);
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), timeout);
  const text = (value) => new TextEncoder().encode(value);
  answers.set(id, null);
  fetch(url, { signal: abort.signal })
    .then(async (response) => {
      const bytes = new Uint8Array(await response.arrayBuffer());
      return bytes.length > maxBytes ? { status: 0, bytes: text('the answer is larger than ' + maxBytes + ' bytes') }
                                     : { status: response.status, bytes };
    })
    .catch((error) => ({ status: 0, bytes: text(abort.signal.aborted ? 'no answer in time' : error.message || 'no answer from the server') }))
    .then((answer) => {
      clearTimeout(timer);
      if (answers.has(id)) answers.set(id, answer);  // else given up
    });
  return id;
});

// -1 while fetch `id` runs; then its status (0: a network error) and the length of its bytes.
EM_JS(int, FetchStatus, (int id, int* length), {
  const answer = Module.httpAnswers.get(id);
  if (!answer) return -1;
  HEAP32[length >> 2] = answer.bytes.length;
  return answer.status;
});

// Copies the answer's bytes and forgets it.
EM_JS(void, TakeFetch, (int id, char* bytes), {
  HEAPU8.set(Module.httpAnswers.get(id).bytes, bytes);
  Module.httpAnswers.delete(id);
});

// Gives a fetch up: its answer is dropped when it comes.
EM_JS(void, ForgetFetch, (int id), { Module.httpAnswers.delete(id); });

}  // namespace

namespace engine {

FetchHttpClient::~FetchHttpClient() {
  for (const Transfer& transfer : transfers_) {
    ForgetFetch(transfer.id);
    Abandon(*transfer.request);
  }
}

std::shared_ptr<HttpRequest> FetchHttpClient::Get(std::string url) {
  auto request = std::make_shared<HttpRequest>(std::move(url));
  const int id =
      StartFetch(request->Url().c_str(), static_cast<int>(TIMEOUT_MILLISECONDS), static_cast<int>(MAX_BODY_BYTES));
  transfers_.push_back({id, request});
  return request;
}

void FetchHttpClient::Poll() {
  // Taken out first: a callback may start another request.
  struct Finished {
    std::shared_ptr<HttpRequest> request;
    int status;
    std::string bytes;
  };
  std::vector<Finished> finished;
  std::erase_if(transfers_, [&finished](const Transfer& transfer) {
    int length = 0;
    const int status = FetchStatus(transfer.id, &length);
    if (status < 0) return false;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    TakeFetch(transfer.id, bytes.data());
    finished.push_back({transfer.request, status, std::move(bytes)});
    return true;
  });
  for (Finished& done : finished) {
    if (done.status == 0) {
      FinishWithNetworkError(*done.request, std::move(done.bytes));
    } else {
      FinishWithAnswer(*done.request, done.status, std::move(done.bytes));
    }
  }
}

}  // namespace engine
