#pragma once

#include <filesystem>

#include "platform/files/LazyFiles.h"

namespace engine {

// The packaged files the page did not preload, fetched from beside the page the first time they are
// wanted (/assets/x is fetched from assets/x) and written into the in-memory file system. The page hears of the fetches under way (Module.onFetching(count)) to show that
// something is loading.
class WebFileFetcher final : public LazyFiles {
 public:
  bool Ready(const std::filesystem::path& path) override;
};

}  // namespace engine
