#pragma once

#include <cstdint>

#include "platform/loop/Runtime.h"

namespace engine {

// The runtime of the web build: packaged data in /assets (the page's preloaded package), the persistent
// folder in IndexedDB (WebStorage), the cache in memory, and the services (AssembleServices) with HTTP
// over the browser's fetch, its share sheet and links in a new tab. Make it once WebStorage has loaded.
class WebRuntime : public Runtime {
 public:
  explicit WebRuntime(std::uint64_t seed);
  ~WebRuntime() override;
};

}  // namespace engine
