/*
 * Fills in a share request through chained setters and turns share results into log names.
 */
#include "platform/services/ShareSheet.h"

#include <utility>

namespace engine {

std::string_view ShareResultName(ShareResult result) {
  switch (result) {
    case ShareResult::SHARED:
      return "SHARED";
    case ShareResult::NOT_SHARED:
      return "NOT_SHARED";
    case ShareResult::UNKNOWN:
      // Leaves the switch for the shared return, which also covers a value outside the
      // enumerators.
      break;
  }
  return "UNKNOWN";
}

// A request holds one file: a second call replaces both path and media type.
ShareRequest& ShareRequest::AddFile(std::filesystem::path path, std::string mediaType) {
  file_ = std::move(path);
  mediaType_ = std::move(mediaType);
  return *this;
}

ShareRequest& ShareRequest::SetSubject(std::string subject) {
  subject_ = std::move(subject);
  return *this;
}

ShareRequest& ShareRequest::SetText(std::string text) {
  text_ = std::move(text);
  return *this;
}

ShareRequest& ShareRequest::SetCallback(HookOwner owner, Done done) {
  done_ = {std::move(owner), std::move(done)};
  return *this;
}

}  // namespace engine
