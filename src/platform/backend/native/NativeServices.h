#pragma once

#include "platform/files/AppFolders.h"
#include "platform/services/Services.h"

namespace engine {

// The services of the desktop and headless runtimes: HTTP over curl (or, offline, the null client),
// the local game services under <persistent>/cloud, rewarded videos and JSON-lines analytics.
class NativeServices {
 public:
  static Services Make(const AppFolders& folders, bool online);
};

}  // namespace engine
