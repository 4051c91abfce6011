#pragma once

#include <filesystem>

namespace engine {

// Packaged files that may not be on hand yet: the web build fetches most of them the first time they are
// wanted. Without one, every packaged file is there from the start.
class LazyFiles {
 public:
  virtual ~LazyFiles() = default;

  // true when the file is as ready as it will be (there, or its fetch has failed: reading it then says
  // why); otherwise it is asked for (once) and false until it has arrived.
  virtual bool Ready(const std::filesystem::path& path) = 0;
};

}  // namespace engine
