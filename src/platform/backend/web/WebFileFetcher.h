#pragma once

#include <filesystem>

#include "platform/files/LazyFiles.h"

namespace engine {

// The packaged files the page did not preload, fetched from beside the page the first time they are
// wanted (/assets/x is fetched from assets/x) and written into the in-memory file system. A fetch that
// fails on the way (the network gone for a moment, a server error) is tried again after a wait that
// doubles each time, up to LONGEST_RETRY_MS, for as long as the file is still wanted (asked for during
// the wait); one nobody asked for meanwhile is forgotten, and fetched afresh when it is wanted again. An
// answer that the file is not there (404, 410) is final: the file is then as ready as it will be. The
// page hears how many files are on their way, waits included (Module.onFetching(count)), to show that
// something is loading.
class WebFileFetcher final : public LazyFiles {
 public:
  static constexpr int FIRST_RETRY_MS = 500;
  static constexpr int LONGEST_RETRY_MS = 8000;

  bool Ready(const std::filesystem::path& path) override;
};

}  // namespace engine
