/*
 * Turns the options into a complete RuntimeSetup before the Runtime base is built, since the base
 * takes it in its constructor. On the way out, components are destroyed while the runtime's own
 * members still exist.
 */
#include "platform/backend/desktop/DesktopRuntime.h"

#include "platform/backend/desktop/DesktopLinkOpener.h"
#include "platform/backend/native/NativeServices.h"

namespace engine {
namespace {

RuntimeSetup MakeSetup(const DesktopRuntime::Options& options) {
  AppFolders folders = AppFolders::ForDesktop(options.dataDir);
  // Made first because the return statement moves folders away.
  Services services =
      NativeServices::Make(folders, true, AppFolders::DesktopPictures(), std::make_unique<DesktopLinkOpener>());
  return {.folders = std::move(folders), .services = std::move(services), .seed = options.seed};
}

}  // namespace

DesktopRuntime::DesktopRuntime(const Options& options) : Runtime(MakeSetup(options)) {}

DesktopRuntime::~DesktopRuntime() { DestroyAll(); }  // components may still write files while they go

}  // namespace engine
