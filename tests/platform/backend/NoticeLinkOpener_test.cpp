// Links where nothing opens a store: a web page goes to the platform's opener, anything else (the
// "Rate now" store page) is shown in a notice rather than dropped.

#include "platform/backend/NoticeLinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"

namespace {

class RecordingOpener final : public engine::NoticeLinkOpener {
 public:
  std::vector<std::string> pages;

 private:
  void OpenWebPage(const std::string& url) override { pages.push_back(url); }
};

TEST(NoticeLinkOpener, OpensWebPagesAndShowsAnyOtherLinkInANotice) {
  engine::Log::SetEcho(false);
  const struct {
    const char* url;
    bool page;
  } cases[] = {
      {"https://brinewick.invalid/help", true},
      {"http://127.0.0.1/", true},
      {"market://details?id=com.brinewick.game", false},
      {"httpx://nowhere", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    engine::HeadlessRuntime runtime;
    RecordingOpener opener;
    opener.Attach(runtime);
    opener.Open(c.url);
    EXPECT_EQ(opener.pages, c.page ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(runtime.FindNamed(engine::NoticeOverlay::ROOT_NAME) != nullptr, !c.page);
  }
}

}  // namespace
