#pragma once

#include <map>

#include "platform/services/ShareSheet.h"

namespace engine {

// The browser's share sheet: navigator.share with the file where navigator.canShare says files can go
// (SHARED, or NOT_SHARED when the player backs out; the browser does not say which app), else a
// download of the file through a link (UNKNOWN, app "download": the browser does not say whether it was
// kept). Results arrive on the poll after the browser answers.
class WebShareSheet : public ShareSheet {
 public:
  static constexpr const char* DOWNLOAD_APP = "download";

  ~WebShareSheet() override;

  void Attach(Runtime& runtime) override { (void)runtime; }
  void Share(ShareRequest request) override;
  void Poll() override;

 private:
  int nextId_ = 1;
  std::map<int, ShareRequest> waiting_;
};

}  // namespace engine
