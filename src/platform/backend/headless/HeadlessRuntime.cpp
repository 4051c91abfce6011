/*
 * Runs the engine without a window, over folders and services chosen by Options. The constructor
 * settles on a data root, builds the folders and then the services from it, hands both to Runtime,
 * and installs a screen hook that writes a black picture. The step methods advance that runtime
 * one Step at a time, and the destructor takes everything down before removing a temporary root.
 */
#include "platform/backend/headless/HeadlessRuntime.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/backend/native/NativeServices.h"
#include "platform/files/DataRoot.h"
#include "platform/render/PngFile.h"

namespace engine {
namespace {

// mkdtemp fills in the six X's inside the string itself, so on return pattern names the folder it
// created.
std::filesystem::path MakeTemporaryRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brinewick-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  return pattern;
}

// The services are made from folders before folders is moved into the setup; the other order would
// read a moved-from object.
RuntimeSetup MakeSetup(const HeadlessRuntime::Options& options, const std::filesystem::path& root) {
  AppFolders folders(DataRoot::OfThisProgram().Assets(), root / "data", root / "cache");
  Services services = NativeServices::Make(folders, options.online, root / "pictures");
  return {.folders = std::move(folders), .services = std::move(services), .seed = options.seed};
}

}  // namespace

// Delegating fixes the root once, so the folder given to Runtime is the same one recorded for
// removal.
HeadlessRuntime::HeadlessRuntime(Options options)
    : HeadlessRuntime(options, options.dataRoot ? *options.dataRoot : MakeTemporaryRoot(), !options.dataRoot) {}

HeadlessRuntime::HeadlessRuntime(const Options& options, const std::filesystem::path& root, bool ownsRoot)
    : Runtime(MakeSetup(options, root)) {
  // A root supplied by the caller is not recorded, so it outlives the runtime.
  if (ownsRoot) ownedRoot_ = root;
  SetScreenSize(options.screenWidth, options.screenHeight);
  // With no renderer installed, the screen reads back as opaque black at the screen's size.
  Hooks().screen = {HookOwner(this), [this](const std::filesystem::path& path) {
                      // Three bytes a pixel, multiplied as size_t: 1080 by 1920 takes 6,220,800
                      // bytes.
                      const std::vector<std::uint8_t> black(
                          static_cast<std::size_t>(ScreenWidth()) * ScreenHeight() * 3, 0);
                      return PngFile::WriteRgb(path, ScreenWidth(), ScreenHeight(), black);
                    }};
}

HeadlessRuntime::~HeadlessRuntime() {
  DestroyAll();  // components may still write files while they go
  if (ownedRoot_) {
    std::error_code ignored;
    std::filesystem::remove_all(*ownedRoot_, ignored);
  }
}

void HeadlessRuntime::StepFrames(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) Step(seconds);
}

// A total of 1 with frames of 0.375 steps 0.375, 0.375 and 0.25. frameSeconds must be above zero,
// or remaining never shrinks and the loop does not end.
void HeadlessRuntime::StepSeconds(float totalSeconds, float frameSeconds) {
  double remaining = totalSeconds;
  while (remaining > 1e-9) {
    const float step = static_cast<float>(std::min<double>(frameSeconds, remaining));
    Step(step);
    remaining -= step;
  }
}

}  // namespace engine
