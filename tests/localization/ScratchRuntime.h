#pragma once

#include <filesystem>
#include <memory>

#include "platform/backend/native/CurlHttpClient.h"
#include "platform/loop/Runtime.h"
#include "platform/sdk/LocalGameServices.h"

namespace testsupport {

// A runtime whose packaged data is ROOT/assets, so a test writes its own language and locale files.
struct ScratchRuntime : engine::Runtime {
  explicit ScratchRuntime(const std::filesystem::path& root) : Runtime(Setup(root)) {}
  ~ScratchRuntime() override { DestroyAll(); }

  void StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
  }

  static engine::RuntimeSetup Setup(const std::filesystem::path& root) {
    engine::RuntimeSetup setup{.folders = engine::AppFolders::UnderRoot(root)};
    setup.services.SetHttp(std::make_unique<engine::CurlHttpClient>())
        .SetGames(std::make_unique<engine::LocalGameServices>(root / "cloud"));
    return setup;
  }
};

}  // namespace testsupport
