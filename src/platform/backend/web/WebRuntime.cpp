/*
 * Builds the folders and services of a browser session, hands them to the Runtime base as one
 * setup, and tears down through DestroyAll.
 */
#include "platform/backend/web/WebRuntime.h"

#include <filesystem>
#include <memory>

#include "platform/backend/ProviderAssembly.h"
#include "platform/backend/web/FetchHttpClient.h"
#include "platform/backend/web/WebLinkOpener.h"
#include "platform/backend/web/WebShareSheet.h"
#include "platform/backend/web/WebStorage.h"

namespace engine {
namespace {

RuntimeSetup MakeSetup(std::uint64_t seed) {
  const std::filesystem::path persistent = WebStorage::ROOT;
  // Only data lies under WebStorage::ROOT; writes to /cache do not mark the storage dirty, so they
  // are gone after a reload.
  AppFolders folders("/assets", persistent / "data", "/cache");
  Services services = AssembleServices(folders, {.http = std::make_unique<FetchHttpClient>(),
                                                 .sharing = std::make_unique<WebShareSheet>(),
                                                 .links = std::make_unique<WebLinkOpener>()});
  // The folders are moved only now, since AssembleServices above still needed them.
  return {.folders = std::move(folders), .services = std::move(services), .seed = seed};
}

}  // namespace

WebRuntime::WebRuntime(std::uint64_t seed) : Runtime(MakeSetup(seed)) {}

WebRuntime::~WebRuntime() { DestroyAll(); }

}  // namespace engine
