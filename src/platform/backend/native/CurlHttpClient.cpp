/*
 * Runs HTTP GETs side by side on one curl multi handle, with progress made only inside Poll. Get
 * configures an easy handle and files its Transfer under running, or under notStarted when curl
 * refuses it. Poll fails the refused requests, lets curl move data, then takes completed transfers
 * out of the map and finishes their requests. Callers must keep calling Poll, as nothing else
 * advances or completes a request.
 */
#include "platform/backend/native/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace engine {
namespace {

// curl_global_init is meant to run before other curl calls and applies to the whole process, so
// clients share one guarded call.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("curl_global_init failed");
  });
}

// One request in flight: its easy handle and the body received so far.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
  }
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* userData) {
  auto* transfer = static_cast<Transfer*>(userData);
  const std::size_t bytes = size * count;
  // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 10 and 8
  // bytes held, a chunk of 3 exceeds the 2 left and is refused whole.
  if (bytes > transfer->maxBodyBytes - transfer->body.size()) {
    transfer->bodyTooLarge = true;
    return 0;  // makes curl abort the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

std::string FailureText(const Transfer& transfer, CURLcode result) {
  // Checked first, because curl itself would report the refused chunk only as a write error.
  if (transfer.bodyTooLarge) {
    return "body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
  }
  if (transfer.errorBuffer[0] != '\0') return transfer.errorBuffer;
  return curl_easy_strerror(result);
}

}  // namespace

struct CurlHttpClient::Transfers {
  CURLM* multi = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
  // Requests curl would not take; they fail at the next Poll so that Get() never finishes a request.
  std::vector<std::pair<std::shared_ptr<HttpRequest>, std::string>> notStarted;
};

CurlHttpClient::CurlHttpClient() : transfers(std::make_unique<Transfers>()) {
  InitCurlOnce();
  transfers->multi = curl_multi_init();
  if (transfers->multi == nullptr) Log::Error("curl_multi_init failed");
}

// Easy handles leave the multi handle before running.clear() frees them, and the multi handle is
// cleaned up last.
CurlHttpClient::~CurlHttpClient() {
  for (auto& [easy, transfer] : transfers->running) {
    curl_multi_remove_handle(transfers->multi, easy);
    Abandon(*transfer->request);
  }
  transfers->running.clear();
  for (auto& [request, text] : transfers->notStarted) Abandon(*request);
  if (transfers->multi != nullptr) curl_multi_cleanup(transfers->multi);
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(std::string url) {
  auto request = std::make_shared<HttpRequest>(std::move(url));
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBodyBytes = maxBodyBytes;
  transfer->easy = curl_easy_init();
  if (transfers->multi == nullptr || transfer->easy == nullptr) {
    transfers->notStarted.emplace_back(request, "could not create a curl transfer");
    return request;
  }

  CURL* easy = transfer->easy;
  // Curl copies string options, but not the error buffer or the write target set below.
  curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request made over https never follows a redirect down to plain http.
  const bool secure = request->Url().starts_with("https://");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count()));
  // Keeps curl from using signals for timeouts, which would be unsafe in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Brinewick");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());

  if (curl_multi_add_handle(transfers->multi, easy) != CURLM_OK) {
    transfers->notStarted.emplace_back(request, "could not start the curl transfer");
    // The local transfer still owns the easy handle here and frees it on return.
    return request;
  }
  // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl stay
  // valid.
  transfers->running.emplace(easy, std::move(transfer));
  return request;
}

void CurlHttpClient::Poll() {
  // The list is swapped out first, so a callback may call Get and append to notStarted without
  // disturbing this loop. Such an entry waits for the next Poll.
  for (auto& [request, text] : std::exchange(transfers->notStarted, {})) {
    Log::Error("HTTP GET " + request->Url() + " failed: " + text);
    FinishWithNetworkError(*request, std::move(text));
  }
  if (transfers->running.empty()) return;

  int stillRunning = 0;
  // Does whatever can be done now and returns without waiting for the network.
  curl_multi_perform(transfers->multi, &stillRunning);

  // Collected first and finished afterwards, so callbacks that start new requests do not touch the
  // multi handle while its messages are being read.
  std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;
  int messagesLeft = 0;
  while (CURLMsg* message = curl_multi_info_read(transfers->multi, &messagesLeft)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    // Copied before the handle is removed below, since removal invalidates the message.
    const CURLcode result = message->data.result;
    auto found = transfers->running.find(easy);
    if (found == transfers->running.end()) continue;
    curl_multi_remove_handle(transfers->multi, easy);
    finished.emplace_back(std::move(found->second), result);
    transfers->running.erase(found);
  }

  for (auto& [transfer, result] : finished) {
    HttpRequest& request = *transfer->request;
    // Success means that a response arrived, whatever its status: a 404 also finishes as an
    // answer.
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      FinishWithAnswer(request, status, std::move(transfer->body));
    } else {
      std::string text = FailureText(*transfer, result);
      Log::Error("HTTP GET " + request.Url() + " failed: " + text);
      FinishWithNetworkError(request, std::move(text));
    }
  }
}

}  // namespace engine
