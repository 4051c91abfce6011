#include "platform/backend/web/WebShareSheet.h"

#include <emscripten.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace {

// What the browser has answered since the last poll: the request, its result and how it went.
struct Answered {
  int id;
  int result;
  bool downloaded;
};

std::vector<Answered>& Answers() {
  static std::vector<Answered> answers;
  return answers;
}

// Offers the file from the in-memory folders to the browser; answers through brinewick_share_done with
// the ShareResult's value and whether it went as a download.
EM_JS(void, OfferFile, (int id, const char* pathText, const char* typeText, const char* subjectText,
                        const char* bodyText), {
  const done = (result, downloaded) => _brinewick_share_done(id, result, downloaded);
  try {
    const path = UTF8ToString(pathText);
    const name = path.split("/").pop();
    const type = UTF8ToString(typeText) || (name.toLowerCase().endsWith(".png") ? "image/png" : "");
    const bytes = FS.readFile(path);
    const download = () => {
      const url = URL.createObjectURL(new Blob([bytes], { type }));
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      done(0, 1);
    };
    const file = new File([bytes], name, { type });
    if (!navigator.share || !navigator.canShare || !navigator.canShare({ files : [file] })) {
      download();
      return;
    }
    const data = { files : [file], title : UTF8ToString(subjectText), text : UTF8ToString(bodyText) };
    // Backing out is NOT_SHARED; a refusal (no gesture left to share from) falls back to the download.
    navigator.share(data).then(() => done(1, 0),
                               (error) => error && error.name === "AbortError" ? done(2, 0) : download());
  } catch (error) {
    console.warn("brinewick: the file could not be shared: " + error);
    done(2, 0);
  }
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_share_done(int id, int result, int downloaded) {
  Answers().push_back({id, result, downloaded != 0});
}

namespace engine {

WebShareSheet::~WebShareSheet() { Answers().clear(); }

void WebShareSheet::Share(ShareRequest request) {
  const int id = nextId_++;
  const std::string path = request.File().string();
  OfferFile(id, path.c_str(), request.MediaType().c_str(), request.Subject().c_str(), request.Text().c_str());
  waiting_.emplace(id, std::move(request));
}

void WebShareSheet::Poll() {
  std::vector<Answered> answers;
  answers.swap(Answers());
  for (const Answered& answer : answers) {
    const auto request = waiting_.find(answer.id);
    if (request == waiting_.end()) continue;
    const ShareRequest done = std::move(request->second);
    waiting_.erase(request);
    const ShareResult result = answer.result == 1   ? ShareResult::SHARED
                               : answer.result == 2 ? ShareResult::NOT_SHARED
                                                    : ShareResult::UNKNOWN;
    done.Answer(result, answer.downloaded ? DOWNLOAD_APP : "");
  }
}

}  // namespace engine
