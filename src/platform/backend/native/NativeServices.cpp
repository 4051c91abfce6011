/*
 * Chooses the HTTP client, share sheet and link opener and passes them with the folders to
 * AssembleServices, which builds the result.
 */
#include "platform/backend/native/NativeServices.h"

#include "platform/backend/ProviderAssembly.h"
#include "platform/backend/native/CurlHttpClient.h"
#include "platform/sdk/LocalShareSheet.h"

namespace engine {

Services NativeServices::Make(const AppFolders& folders, bool online, const std::filesystem::path& pictures,
                              std::unique_ptr<LinkOpener> links) {
  // Offline, http stays null and no curl client is created.
  return AssembleServices(folders, {.http = online ? std::make_unique<CurlHttpClient>() : nullptr,
                                    .sharing = std::make_unique<LocalShareSheet>(pictures),
                                    .links = std::move(links)});
}

}  // namespace engine
