#pragma once

#include <memory>

#include "platform/files/AppFolders.h"
#include "platform/net/HttpClient.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"

namespace engine {

// The providers a backend brings of its own; one left null keeps the null provider (no HTTP: every
// request fails as with no network; no links: a link does nothing).
struct PlatformProviders {
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<ShareSheet> sharing;
  std::unique_ptr<LinkOpener> links;
};

// The services of every runtime, assembled once: the platform's own providers, the local game services
// under <persistent>/cloud, rewarded videos and JSON-lines analytics in the persistent folder.
Services AssembleServices(const AppFolders& folders, PlatformProviders platform);

}  // namespace engine
