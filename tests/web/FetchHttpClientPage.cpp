// The web HTTP client in a page of its own, for the browser test: the answers it gets from the game's
// server, and from a port where nothing listens, land in Module.results for the test to check.
// The page's address holds ?server=ORIGIN.

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/web/FetchHttpClient.h"

namespace {

EM_JS(char*, ServerOrigin, (), {
  const value = new URLSearchParams(location.search).get("server") || String();
  const size = lengthBytesUTF8(value) + 1;
  const text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

EM_JS(void, Report, (const char* json), { Module.results = JSON.parse(UTF8ToString(json)); });

struct Check {
  std::string name;
  std::shared_ptr<engine::HttpRequest> request;
  int callbacks = 0;
};

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

engine::FetchHttpClient client;
std::vector<Check> checks;
int abandonedCallbacks = 0;
int polls = 0;

void Poll(void*) {
  client.Poll();
  ++polls;
  for (const Check& check : checks) {
    if (!check.request->IsDone() && polls < 600) {
      emscripten_async_call(Poll, nullptr, 10);
      return;
    }
  }
  std::string json = "{\"abandonedCallbacks\":" + std::to_string(abandonedCallbacks) + ",\"checks\":{";
  for (const Check& check : checks) {
    const engine::HttpRequest& r = *check.request;
    json += Quoted(check.name) + ":{\"done\":" + (r.IsDone() ? "true" : "false") +
            ",\"networkError\":" + (r.IsNetworkError() ? "true" : "false") + ",\"status\":" +
            std::to_string(r.Status()) + ",\"body\":" + Quoted(r.Body().substr(0, 200)) + ",\"callbacks\":" +
            std::to_string(check.callbacks) + "},";
  }
  json.back() = '}';
  Report((json + "}").c_str());
}

}  // namespace

int main() {
  char* origin = ServerOrigin();
  const std::string server = origin;
  std::free(origin);
  const std::vector<std::pair<std::string, std::string>> urls = {
      {"time", server + "/php/getDataFromServer.php"},
      {"missing", server + "/no/such/file.txt"},
      {"nobody", "http://127.0.0.1:9/"},
  };
  checks.reserve(urls.size());
  for (const auto& [name, url] : urls) {
    Check& check = checks.emplace_back(Check{name, client.Get(url)});
    check.request->OnComplete(&check, [&check](const engine::HttpRequest&) { ++check.callbacks; });
  }
  {
    // A client destroyed with a request under way gives it up: its callback never runs.
    engine::FetchHttpClient leaving;
    leaving.Get(server + "/php/getDataFromServer.php")->OnComplete(&leaving, [](const engine::HttpRequest&) {
      ++abandonedCallbacks;
    });
  }
  emscripten_async_call(Poll, nullptr, 10);
  return 0;
}
