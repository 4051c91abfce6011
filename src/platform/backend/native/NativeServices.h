#pragma once

#include "platform/files/AppFolders.h"
#include "platform/services/Services.h"

namespace engine {

// The services of the desktop and headless runtimes: HTTP over curl (or, offline, the null client),
// the local game services under <persistent>/cloud, rewarded videos, JSON-lines analytics and the share
// sheet that saves into `pictures`.
class NativeServices {
 public:
  static Services Make(const AppFolders& folders, bool online, const std::filesystem::path& pictures);
};

}  // namespace engine
