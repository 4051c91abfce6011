/*
 * Fetches addresses over curl's multi interface, with all progress made inside Poll. Get sets up
 * an easy handle in a Transfer and adds it to the multi handle; Poll lets curl work, takes out the
 * transfers that are done and finishes their requests. A redirect is checked and sent back into
 * the running set with the same handle, so its request stays pending. Failures to start wait in a
 * list of their own and are reported by the next Poll.
 */
#include "platform/backend/native/CurlHttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/text/Printable.h"

namespace engine {
namespace {

// curl's global state belongs to the process, so later clients skip this, even when the first
// attempt failed and was logged.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("curl_global_init failed");
  });
}

constexpr int MAX_REDIRECTS = 10;

// One request in flight: its easy handle, the address it is at (after any redirects) and the body
// received so far.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::string url;
  int redirects = 0;
  // Set once in Get and kept across redirects, which lets Follow charge the whole chain to one
  // time budget.
  std::chrono::steady_clock::time_point started;
  std::chrono::milliseconds totalTimeout{0};
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // curl holds raw pointers to this object and its errorBuffer, so it must stay at one address: it
  // cannot be copied and is kept behind a unique_ptr.
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The handle must already be out of the multi handle here; Poll and the client's destructor
  // remove it first.
  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
  }
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* userData) {
  auto* transfer = static_cast<Transfer*>(userData);
  const std::size_t bytes = size * count;
  // The body never grows past the limit, so the subtraction cannot wrap, as adding bytes to the
  // size could. With a limit of 10 and 8 bytes held, 2 more are taken and 3 are refused.
  if (bytes > transfer->maxBodyBytes - transfer->body.size()) {
    transfer->bodyTooLarge = true;
    return 0;  // makes curl abort the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

struct Address {
  std::string scheme;
  std::string host;
};

// Gives nothing when curl cannot parse the address or it lacks a scheme or host. The host is
// lower-cased so that later comparisons ignore case. curl_free accepts null, so one cleanup serves
// success and failure alike.
std::optional<Address> Parse(const std::string& url) {
  CURLU* parsed = curl_url();
  if (parsed == nullptr) return std::nullopt;
  std::optional<Address> address;
  char* scheme = nullptr;
  char* host = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    address = Address{scheme, host};
    for (char& c : address->host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(parsed);
  return address;
}

// Compares text only, with no name lookup. curl keeps the brackets around an IPv6 host, hence
// "[::1]".
bool IsLoopback(const Address& address) {
  return address.host == "127.0.0.1" || address.host == "localhost" || address.host == "[::1]";
}

// Points the finished transfer at the redirect's target and starts it again; the reason when it may not
// follow it.
std::string Follow(Transfer& transfer, const std::string& location, CURLM* multi) {
  if (std::optional<std::string> refused = CurlHttpClient::RefusedRedirect(transfer.url, location)) return *refused;
  // Counted before the comparison: the tenth redirect is followed and the eleventh fails.
  if (++transfer.redirects > MAX_REDIRECTS) return "more than " + std::to_string(MAX_REDIRECTS) + " redirects";
  // The total timeout covers the whole chain.
  long remaining = 0;
  // With no total timeout remaining stays 0, which curl takes as no limit. A spent budget returns
  // before the subtraction, so a limited transfer never passes 0 by accident: 30000 ms with 12000
  // used leaves 18000.
  if (transfer.totalTimeout.count() > 0) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - transfer.started);
    if (elapsed >= transfer.totalTimeout) return "timed out after " + std::to_string(transfer.redirects) + " redirects";
    remaining = static_cast<long>((transfer.totalTimeout - elapsed).count());
  }
  transfer.url = location;
  // The redirect's own body would otherwise precede the next answer and count towards its size
  // limit.
  transfer.body.clear();
  curl_easy_setopt(transfer.easy, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(transfer.easy, CURLOPT_TIMEOUT_MS, remaining);
  if (curl_multi_add_handle(multi, transfer.easy) != CURLM_OK) return "could not follow the redirect";
  // Empty means the transfer is running again, and the caller must put it back into the running
  // set.
  return {};
}

// The size case comes first because curl itself reports only a failed write. After that curl's
// detailed message is preferred, with the general text for the code when the buffer is empty.
std::string FailureText(const Transfer& transfer, CURLcode result) {
  if (transfer.bodyTooLarge) {
    return "body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
  }
  if (transfer.errorBuffer[0] != '\0') return transfer.errorBuffer;
  return curl_easy_strerror(result);
}

}  // namespace

struct CurlHttpClient::Transfers {
  CURLM* multi = nullptr;
  // Keyed by easy handle because that is how curl's completion messages name a transfer.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
  // Requests curl would not take; they fail at the next Poll so that Get() never finishes a request.
  std::vector<std::pair<std::shared_ptr<HttpRequest>, std::string>> notStarted;
};

// A redirect leads to https anywhere, or over plain http from the machine's own server to itself (the
// game's server while it is developed): plain http elsewhere would let an unchecked answer send the game
// to any host.
std::optional<std::string> CurlHttpClient::RefusedRedirect(const std::string& from, const std::string& to) {
  const std::optional<Address> source = Parse(from);
  const std::optional<Address> target = Parse(to);
  if (!source || !target) return "redirect to " + to + " refused: not an address";
  if (target->scheme == "https") return std::nullopt;
  if (target->scheme == "http" && source->scheme == "http" && IsLoopback(*source) && IsLoopback(*target)) {
    return std::nullopt;
  }
  return "redirect to " + to + " refused: only https, or plain http from loopback to loopback";
}

CurlHttpClient::CurlHttpClient() : transfers(std::make_unique<Transfers>()) {
  InitCurlOnce();
  transfers->multi = curl_multi_init();
  if (transfers->multi == nullptr) Log::Error("curl_multi_init failed");
}

// Each handle leaves the multi handle before clear() destroys it, and the multi handle is cleaned
// up last.
CurlHttpClient::~CurlHttpClient() {
  for (auto& [easy, transfer] : transfers->running) {
    curl_multi_remove_handle(transfers->multi, easy);
    Abandon(*transfer->request);
  }
  transfers->running.clear();
  for (auto& [request, text] : transfers->notStarted) Abandon(*request);
  if (transfers->multi != nullptr) curl_multi_cleanup(transfers->multi);
}

// Returns a pending request even when curl cannot start it. The limits are copied into the
// transfer and its handle, so later setter calls do not affect it.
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
  // Kept apart from the request's address: redirects change this one, while error logs still name
  // the address first asked for.
  transfer->url = request->Url();
  transfer->started = std::chrono::steady_clock::now();
  transfer->totalTimeout = totalTimeout;
  curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, in Poll, each one checked first (RefusedRedirect).
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Brinewick");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());

  if (curl_multi_add_handle(transfers->multi, easy) != CURLM_OK) {
    // The transfer is freed on return; the list needs only the request and the reason.
    transfers->notStarted.emplace_back(request, "could not start the curl transfer");
    return request;
  }
  // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl stay
  // valid.
  transfers->running.emplace(easy, std::move(transfer));
  return request;
}

void CurlHttpClient::Poll() {
  // The list is swapped for an empty one first, so a callback that calls Get can add to it without
  // disturbing this loop.
  for (auto& [request, text] : std::exchange(transfers->notStarted, {})) {
    Log::Error("HTTP GET " + Printable(request->Url()) + " failed: " + text);
    FinishWithNetworkError(*request, std::move(text));
  }
  if (transfers->running.empty()) return;

  int stillRunning = 0;
  curl_multi_perform(transfers->multi, &stillRunning);

  // Collected first and finished afterwards, so callbacks that start new requests do not touch the
  // multi handle while its messages are being read.
  std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;
  int messagesLeft = 0;
  while (CURLMsg* message = curl_multi_info_read(transfers->multi, &messagesLeft)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    // Copied out now because the message does not survive curl_multi_remove_handle.
    const CURLcode result = message->data.result;
    auto found = transfers->running.find(easy);
    if (found == transfers->running.end()) continue;
    curl_multi_remove_handle(transfers->multi, easy);
    finished.emplace_back(std::move(found->second), result);
    transfers->running.erase(found);
  }

  for (auto& [transfer, result] : finished) {
    HttpRequest& request = *transfer->request;
    std::string failure;
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      char* location = nullptr;
      curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_URL, &location);
      // Any status without a redirect target is an answer, so a 404, or a 304 with no location,
      // finishes here and not as a network error.
      if (status < 300 || status > 399 || location == nullptr) {
        FinishWithAnswer(request, status, std::move(transfer->body));
        continue;
      }
      // The location belongs to the easy handle; passing it as a std::string copies it before
      // Follow changes that handle.
      failure = Follow(*transfer, location, transfers->multi);
      if (failure.empty()) {
        CURL* easy = transfer->easy;
        transfers->running.emplace(easy, std::move(transfer));
        continue;
      }
    } else {
      failure = FailureText(*transfer, result);
    }
    // The reason can contain the redirect address sent by the server, so it goes through Printable
    // before it reaches the log and the request.
    failure = Printable(failure);
    Log::Error("HTTP GET " + Printable(request.Url()) + " failed: " + failure);
    FinishWithNetworkError(request, std::move(failure));
  }
}

}  // namespace engine
