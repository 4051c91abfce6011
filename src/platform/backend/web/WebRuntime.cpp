#include "platform/backend/web/WebRuntime.h"

#include <filesystem>
#include <memory>

#include "platform/backend/web/FetchHttpClient.h"
#include "platform/backend/web/WebShareSheet.h"
#include "platform/backend/web/WebStorage.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/LocalGameServices.h"

namespace engine {
namespace {

RuntimeSetup MakeSetup(std::uint64_t seed) {
  const std::filesystem::path persistent = WebStorage::ROOT;
  AppFolders folders("/assets", persistent / "data", "/cache");
  Services services;
  services.SetHttp(std::make_unique<FetchHttpClient>())
      .SetGames(std::make_unique<LocalGameServices>(folders.Data() / "cloud"))
      .SetAds(std::make_unique<LocalAdvertising>())
      .SetTracking(std::make_unique<JsonLinesAnalytics>(folders.Data() / JsonLinesAnalytics::FILE_NAME))
      .SetSharing(std::make_unique<WebShareSheet>());
  return {.folders = std::move(folders), .services = std::move(services), .seed = seed};
}

}  // namespace

WebRuntime::WebRuntime(std::uint64_t seed) : Runtime(MakeSetup(seed)) {}

WebRuntime::~WebRuntime() { DestroyAll(); }

}  // namespace engine
