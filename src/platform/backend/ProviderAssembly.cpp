/*
 * Gathers one set of services from the platform's providers, which are moved in, and from local
 * ones made here. Backends that call it therefore differ just in HTTP, sharing and links, and the
 * local data goes under folders.Data().
 */
#include "platform/backend/ProviderAssembly.h"

#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/LocalGameServices.h"

namespace engine {

Services AssembleServices(const AppFolders& folders, PlatformProviders platform) {
  Services services;
  services.SetHttp(std::move(platform.http))
      .SetSharing(std::move(platform.sharing))
      .SetLinks(std::move(platform.links))
      .SetGames(std::make_unique<LocalGameServices>(folders.Data() / "cloud"))
      .SetAds(std::make_unique<LocalAdvertising>())
      .SetTracking(std::make_unique<JsonLinesAnalytics>(folders.Data() / JsonLinesAnalytics::FILE_NAME));
  return services;
}

}  // namespace engine
