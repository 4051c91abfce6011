// The desktop game: a portrait window that starts at the intro, or in the scene asked for (a match of
// the asked level, or the Mystery mode, unlocked for the run). The menu's quit button ends it; --dev
// shows the developer's aids; --autoplay BOT puts a bot at a match's controls. With --frames N
// --screenshot FILE it plays N frames of 1/60 s, saves the drawn screen and exits. --share-at N opens the
// share sheet with a screenshot of frame N. A bad command line exits 2.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundClips.h"
#include "platform/backend/desktop/DesktopRuntime.h"
#include "platform/backend/desktop/DesktopWindow.h"
#include "platform/backend/desktop/audio/SdlAudioOutput.h"
#include "platform/backend/native/FrameLimiter.h"
#include "platform/backend/native/StartupStats.h"
#include "platform/files/DataRoot.h"
#include "platform/render/Renderer.h"
#include "services/ShareButton.h"
#include "shell/AppShell.h"
#include "shell/DesktopOptions.h"

namespace {

constexpr int USAGE_ERROR = 2;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brinewick;
  DesktopOptions options;
  try {
    options = DesktopOptions::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const engine::CommandLine::Error& problem) {
    std::fprintf(stderr, "brinewick: %s\n%s", problem.what(), DesktopOptions::Usage().c_str());
    return USAGE_ERROR;
  }
  if (options.help) {
    std::fputs(DesktopOptions::Usage().c_str(), stdout);
    return 0;
  }
  try {
    const bool screenshotRun = options.frames.has_value();
    engine::DesktopWindow window(options.width, options.height, !screenshotRun);
    const std::uint64_t seed = AppShell::ChooseSeed(options.start.seed);
    engine::DesktopRuntime runtime({.dataDir = options.dataDir, .seed = seed});
    const engine::DataRoot& data = engine::DataRoot::OfThisProgram();
    engine::SdlAudioOutput audio(data.Sound(), SoundClips::Synthesizer());
    // The effects are read ahead on a worker thread, so no frame waits for one; the music when it plays.
    const auto effects = SoundClips::Effects();
    audio.Preload({effects.begin(), effects.end()});
    audio.Install(runtime);  // the sound is mirrored before the frame is drawn
    AppShell shell(runtime, window, options.start, seed, [&audio](bool paused) { audio.SetPaused(paused); });
    engine::Renderer renderer(window.Sink(), data.Atlas(), data.Font(), data.HangulFont());
    renderer.Install(runtime);

    bool quitAsked = false;
    shell.Start({.quit = [&quitAsked] { quitAsked = true; }, .developer = options.developer});

    // The developer's share: a run object whose button is pressed at the asked frame.
    ShareButton* share = nullptr;
    if (options.shareAt) {
      engine::SceneObject& object = runtime.CreateObject("DeveloperShare");
      runtime.KeepAcrossLoads(object);
      share = &object.AddComponent<ShareButton>();
    }

    engine::StartupStats stats;
    engine::FrameLimiter limiter(window.RefreshRate());
    for (int frame = 0; !quitAsked && window.PumpEvents(); ++frame) {
      if (window.Paused()) continue;
      if (share && frame == *options.shareAt) share->ClickShare();
      shell.Step(SteadySeconds());
      if (screenshotRun && frame + 1 >= *options.frames) {
        // Measured before the screenshot: reading back and encoding the frame is the tool's, not the game's.
        const std::string report = options.stats ? stats.Report() : "";
        const bool saved = renderer.SaveScreenshot(*options.screenshot);
        runtime.NotifyApplicationQuitting();
        std::fputs(report.c_str(), stdout);
        return saved && !shell.DataProblemShown() ? 0 : 1;
      }
      window.Present();
      stats.FramePresented();
      if (!screenshotRun) limiter.Wait();
    }
    runtime.NotifyApplicationQuitting();  // saves progress and statistics
    if (options.stats) std::fputs(stats.Report().c_str(), stdout);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brinewick: %s\n", error.what());
    return 1;
  }
}
