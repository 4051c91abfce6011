#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/loop/Runtime.h"

namespace engine {

// The runtime of the desktop game: the desktop folders (or --data-dir), HTTP over curl, the local game
// services, rewarded videos and JSON-lines analytics.
class DesktopRuntime : public Runtime {
 public:
  struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
  };

  explicit DesktopRuntime(const Options& options);
  ~DesktopRuntime() override;
};

}  // namespace engine
