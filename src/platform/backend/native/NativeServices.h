#pragma once

#include <memory>

#include "platform/files/AppFolders.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Services.h"

namespace engine {

// The services of the desktop and headless runtimes (AssembleServices): HTTP over curl (or, offline,
// the null client), the share sheet that saves into `pictures`, and the given link opener.
class NativeServices {
 public:
  static Services Make(const AppFolders& folders, bool online, const std::filesystem::path& pictures,
                       std::unique_ptr<LinkOpener> links = nullptr);
};

}  // namespace engine
