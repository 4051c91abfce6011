#include "platform/backend/desktop/DesktopRuntime.h"

#include "platform/backend/native/CurlHttpClient.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/LocalGameServices.h"

namespace engine {
namespace {

RuntimeSetup MakeSetup(const DesktopRuntime::Options& options) {
  RuntimeSetup setup{.folders = AppFolders::ForDesktop(options.dataDir), .seed = options.seed};
  setup.http = std::make_unique<CurlHttpClient>();
  setup.gameServices = std::make_unique<LocalGameServices>(setup.folders.Data() / "cloud");
  setup.advertising = std::make_unique<LocalAdvertising>();
  setup.analytics = std::make_unique<JsonLinesAnalytics>(setup.folders.Data() / JsonLinesAnalytics::FILE_NAME);
  return setup;
}

}  // namespace

DesktopRuntime::DesktopRuntime(const Options& options) : Runtime(MakeSetup(options)) {}

DesktopRuntime::~DesktopRuntime() { DestroyAll(); }  // components may still write files while they go

}  // namespace engine
