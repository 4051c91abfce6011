/*
 * Sorts links by a case-sensitive prefix test and shows those that fail it in a notice, which
 * needs Attach first.
 */
#include "platform/backend/NoticeLinkOpener.h"

#include "platform/log/Log.h"

namespace engine {

bool NoticeLinkOpener::IsWebPage(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

void NoticeLinkOpener::Open(const std::string& url) {
  if (IsWebPage(url)) {
    OpenWebPage(url);
    return;
  }
  if (!runtime_) return;
  Log::Info("Showing a link this device cannot open: " + url);
  // The new notice is built before an earlier one is destroyed.
  notice_ = std::make_unique<NoticeOverlay>(*runtime_, "overlay.link.title", url, [this] { notice_.reset(); });
}

}  // namespace engine
