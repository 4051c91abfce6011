// The desktop game: a portrait window that starts at the intro, or in the scene asked for (a match of
// the asked level, or the Mystery mode, unlocked for the run). The menu's quit button ends it; --dev
// shows the developer's aids; --autoplay BOT puts a bot at a match's controls. With --frames N
// --screenshot FILE it plays N frames of 1/60 s, saves the drawn screen and exits. --share-at N opens the
// share sheet with a screenshot of frame N.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "audio/SoundClips.h"
#include "platform/backend/desktop/DesktopRuntime.h"
#include "platform/backend/desktop/DesktopWindow.h"
#include "platform/backend/desktop/audio/SdlAudioOutput.h"
#include "platform/backend/native/FrameLimiter.h"
#include "platform/backend/native/StartupStats.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/NoticeOverlay.h"
#include "progress/GameManager.h"
#include "scenes/Boot.h"
#include "scenes/BuildList.h"
#include "services/ShareButton.h"
#include "simulation/Bot.h"
#include "simulation/MatchPilot.h"

namespace {

using brinewick::Bot;
using brinewick::BuildList;

constexpr float FIXED_FRAME = 1.0f / 60;

struct Arguments {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> scene;
  std::optional<int> level;
  int width = 540;
  int height = 960;
  std::uint64_t seed = 1;
  float speed = 1;  // game seconds per real second: below 1 plays in slow motion
  std::optional<int> frames;
  std::optional<std::filesystem::path> screenshot;
  bool developer = false;
  bool stats = false;  // prints the time to the first frame and the peak memory on exit
  std::optional<int> shareAt;
  std::string autoplay;  // the bot at a match's controls; empty: the player
};

constexpr const char* USAGE =
    "usage: brinewick [--data-dir DIR] [--scene Intro|Menu|Game|Mystery|Tutorial] [--level N] "
    "[--screen WxH] [--seed N] [--speed F] [--frames N --screenshot FILE] [--autoplay idle|random|capable] "
    "[--share-at N] [--dev] [--stats] [--help]\n";

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr, "brinewick: %s\n%s", problem, USAGE);
  std::exit(1);
}

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      std::fputs(USAGE, stdout);
      std::exit(0);
    }
    if (flag == "--dev" || flag == "--stats") {
      (flag == "--dev" ? arguments.developer : arguments.stats) = true;
      continue;
    }
    if (i + 1 >= argc) Usage("every option but --dev, --stats and --help takes a value");
    const std::string value = argv[++i];
    try {
      if (flag == "--data-dir") {
        arguments.dataDir = value;
      } else if (flag == "--scene") {
        if (value != BuildList::INTRO && value != BuildList::MENU && value != BuildList::GAME &&
            value != BuildList::MYSTERY && value != BuildList::TUTORIAL) {
          Usage("--scene takes Intro, Menu, Game, Mystery or Tutorial");
        }
        arguments.scene = value;
      } else if (flag == "--level") {
        arguments.level = std::stoi(value);
        if (*arguments.level < 1 || *arguments.level > 10) Usage("--level takes 1 to 10");
      } else if (flag == "--screen") {
        if (std::sscanf(value.c_str(), "%dx%d", &arguments.width, &arguments.height) != 2 || arguments.width < 1 ||
            arguments.height < 1) {
          Usage("--screen takes WIDTHxHEIGHT");
        }
      } else if (flag == "--seed") {
        arguments.seed = std::stoull(value);
      } else if (flag == "--speed") {
        arguments.speed = std::stof(value);
        if (!(arguments.speed > 0 && arguments.speed <= 4)) Usage("--speed takes a number above 0, at most 4");
      } else if (flag == "--autoplay") {
        if (!Bot::Named(value)) Usage("--autoplay takes idle, random or capable");
        arguments.autoplay = value;
      } else if (flag == "--frames") {
        arguments.frames = std::stoi(value);
        if (*arguments.frames < 1) Usage("--frames takes a positive number");
      } else if (flag == "--share-at") {
        arguments.shareAt = std::stoi(value);
        if (*arguments.shareAt < 0) Usage("--share-at takes a frame number");
      } else if (flag == "--screenshot") {
        arguments.screenshot = value;
      } else {
        Usage("unknown option");
      }
    } catch (const std::invalid_argument&) {
      Usage("not a number");
    } catch (const std::out_of_range&) {
      Usage("number out of range");
    }
  }
  if (arguments.frames.has_value() != arguments.screenshot.has_value()) Usage("--frames and --screenshot go together");
  return arguments;
}

// The scene to start in: the intro unless one is asked for (a level alone asks for a match). A match
// plays the asked level or the Mystery mode, unlocked for the run.
std::string ChooseStart(const Arguments& arguments) {
  const std::string scene = arguments.scene.value_or(arguments.level ? BuildList::GAME : BuildList::INTRO);
  brinewick::GameManager& store = *brinewick::GameManager::instance;
  if (scene == BuildList::MYSTERY) {
    store.mysteryLevel.isUnlocked = true;
    store.actualLevel = store.mysteryLevel.num;
  } else if (scene == BuildList::GAME && arguments.level) {
    store.GetLevel(*arguments.level).isUnlocked = true;
    store.actualLevel = *arguments.level;
  }
  return scene;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brinewick;
  const Arguments arguments = Parse(argc, argv);
  try {
    const bool screenshotRun = arguments.frames.has_value();
    engine::DesktopWindow window(arguments.width, arguments.height, !screenshotRun);
    engine::DesktopRuntime runtime({.dataDir = arguments.dataDir, .seed = arguments.seed});
    window.Attach(runtime);
    engine::SdlAudioOutput audio(BRINEWICK_SOUND_DIR);
    // The effects are read ahead on a worker thread, so no frame waits for one; the music when it plays.
    const auto effects = SoundClips::Effects();
    audio.Preload({effects.begin(), effects.end()});
    audio.Install(runtime);  // the sound is mirrored before the frame is drawn
    engine::Renderer renderer(window.Sink(), BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE, BRINEWICK_HANGUL_FONT_FILE);
    renderer.Install(runtime);

    std::unique_ptr<brinewick::MatchPilot> pilot;
    if (auto bot = Bot::Named(arguments.autoplay)) pilot = std::make_unique<brinewick::MatchPilot>(std::move(bot), arguments.seed);
    bool quitAsked = false;
    Boot::Start(runtime, {.quit = [&quitAsked] { quitAsked = true; }, .developer = arguments.developer});
    runtime.Step(FIXED_FRAME);  // the intro's first frame starts the run objects
    const std::string start = ChooseStart(arguments);
    if (start != BuildList::INTRO) runtime.LoadScene(start);
    // A data folder that cannot keep anything is said once on screen; the game still plays.
    const std::optional<std::string> dataProblem = runtime.Folders().DataProblem();
    std::unique_ptr<engine::NoticeOverlay> notice;
    if (dataProblem) {
      engine::Log::Error("brinewick: progress will not be kept: " + *dataProblem);
      notice = std::make_unique<engine::NoticeOverlay>(runtime, "overlay.data.title", *dataProblem,
                                                       [&notice] { notice.reset(); });
    }

    // The developer's share: a run object whose button is pressed at the asked frame.
    ShareButton* share = nullptr;
    if (arguments.shareAt) {
      engine::SceneObject& object = runtime.CreateObject("DeveloperShare");
      runtime.KeepAcrossLoads(object);
      share = &object.AddComponent<ShareButton>();
    }

    engine::StartupStats stats;
    engine::FrameLimiter limiter(window.RefreshRate());
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; !quitAsked && window.PumpEvents(); ++frame) {
      if (window.Paused()) {
        last = std::chrono::steady_clock::now();  // the time away is not played
        continue;
      }
      const auto now = std::chrono::steady_clock::now();
      const float seconds =
          screenshotRun ? FIXED_FRAME : std::chrono::duration<float>(now - last).count() * arguments.speed;
      last = now;
      if (share && frame == *arguments.shareAt) share->ClickShare();
      if (pilot) pilot->Steer(runtime);
      runtime.Step(seconds);
      if (screenshotRun && frame + 1 >= *arguments.frames) {
        // Measured before the screenshot: reading back and encoding the frame is the tool's, not the game's.
        const std::string report = arguments.stats ? stats.Report() : "";
        const bool saved = renderer.SaveScreenshot(*arguments.screenshot);
        runtime.NotifyApplicationQuitting();
        std::fputs(report.c_str(), stdout);
        return saved && !dataProblem ? 0 : 1;
      }
      window.Present();
      stats.FramePresented();
      if (!screenshotRun) limiter.Wait();
    }
    runtime.NotifyApplicationQuitting();  // saves progress and statistics
    if (arguments.stats) std::fputs(stats.Report().c_str(), stdout);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brinewick: %s\n", error.what());
    return 1;
  }
}
