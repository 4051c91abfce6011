/*
 * Assembles the services in one place, handing each local one the folder or file it writes to.
 */
#include "platform/backend/native/NativeServices.h"

#include "platform/backend/native/CurlHttpClient.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/sdk/LocalShareSheet.h"

namespace engine {

Services NativeServices::Make(const AppFolders& folders, bool online, const std::filesystem::path& pictures) {
  Services services;
  // Offline, SetHttp is not called and services keeps the HTTP client it started with. The other
  // services are the same either way.
  if (online) services.SetHttp(std::make_unique<CurlHttpClient>());
  services.SetGames(std::make_unique<LocalGameServices>(folders.Data() / "cloud"))
      .SetAds(std::make_unique<LocalAdvertising>())
      .SetTracking(std::make_unique<JsonLinesAnalytics>(folders.Data() / JsonLinesAnalytics::FILE_NAME))
      .SetSharing(std::make_unique<LocalShareSheet>(pictures));
  return services;
}

}  // namespace engine
