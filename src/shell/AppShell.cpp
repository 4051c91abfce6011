/*
 * Connects a host program's loop to the game: it picks a seed, attaches the runtime to the window,
 * opens the start scene and then turns clock readings into frame lengths. Step and the pause
 * handler share lastSeconds_, which is how time spent paused is dropped. Trouble with saved data,
 * found at the start or during play, ends in the same single notice.
 */
#include "shell/AppShell.h"

#include <chrono>
#include <random>
#include <utility>

#include "platform/backend/AppWindow.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/sdk/NoticeOverlay.h"
#include "progress/GameManager.h"
#include "scenes/Boot.h"
#include "scenes/BuildList.h"
#include "simulation/Bot.h"
#include "simulation/MatchPilot.h"

namespace brinewick {

std::uint64_t AppShell::ChooseSeed(std::optional<std::uint64_t> asked) {
  std::uint64_t seed = 0;
  if (asked) {
    seed = *asked;
  } else {
    std::random_device entropy;
    const auto clock = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Two draws fill the high and low 32 bits. The clock is mixed in because a platform's
    // random_device may be deterministic.
    seed = (static_cast<std::uint64_t>(entropy()) << 32 | entropy()) ^ clock;
  }
  engine::Log::Info("brinewick: this run's seed is " + std::to_string(seed));
  return seed;
}

AppShell::AppShell(engine::Runtime& runtime, engine::AppWindow& window, StartOptions options, std::uint64_t seed,
                   PauseHook pauseWith)
    : runtime_(runtime), window_(window), options_(std::move(options)) {
  // An empty or unknown name yields no bot, so pilot_ stays null and Step skips steering.
  if (auto bot = Bot::Named(options_.autoplay)) pilot_ = std::make_unique<MatchPilot>(std::move(bot), seed);
  window_.Attach(runtime_);
  window_.OnPauseChanged([this, pauseWith = std::move(pauseWith)](bool paused) {
    lastSeconds_.reset();  // the time away is not played
    if (pauseWith) pauseWith(paused);
  });
}

// The handler captures this, so the window must drop it before the shell is gone.
AppShell::~AppShell() { window_.OnPauseChanged({}); }

void AppShell::Start(const AppHooks& hooks) {
  Boot::Start(runtime_, hooks);
  runtime_.Step(FIXED_FRAME);  // the intro's first frame starts the run objects
  // A level alone implies the Game scene. With another scene named as well, the level is not
  // applied below.
  const std::string scene = options_.scene.value_or(options_.level ? BuildList::GAME : BuildList::INTRO);
  GameManager& store = *GameManager::instance;
  if (scene == BuildList::MYSTERY) {
    store.mysteryLevel.isUnlocked = true;
    store.actualLevel = store.mysteryLevel.num;
  } else if (scene == BuildList::GAME && options_.level) {
    store.GetLevel(*options_.level).isUnlocked = true;
    store.actualLevel = *options_.level;
  }
  if (scene != BuildList::INTRO) runtime_.LoadScene(scene);
  if (const std::optional<std::string> problem = runtime_.Folders().DataProblem()) ShowDataProblem(*problem);
}

void AppShell::Step(double nowSeconds) {
  if (window_.Paused()) return;
  float seconds = FIXED_FRAME;
  if (!options_.fixedStep) {
    // At speed 2, readings of 10.00 and 10.02 give a step of 0.04 game seconds.
    seconds = lastSeconds_ ? static_cast<float>(nowSeconds - *lastSeconds_) * options_.speed : 0;
    lastSeconds_ = nowSeconds;
  }
  // Steering comes before the step so that the queued tap is there for it.
  if (pilot_) pilot_->Steer(runtime_);
  runtime_.Step(seconds);
  // A save the background writer could not put on disk is said as a folder that cannot keep it would be.
  if (const std::optional<std::string>& failure = runtime_.WriteFailure()) ShowDataProblem(*failure);
}

void AppShell::ShowDataProblem(const std::string& detail) {
  // The exchange raises the flag and returns its old value, so a failure reported on every frame
  // still opens one notice.
  if (std::exchange(dataProblemShown_, true)) return;
  engine::Log::Error("brinewick: progress will not be kept: " + detail);
  notice_ = std::make_unique<engine::NoticeOverlay>(runtime_, "overlay.data.title", detail, [this] { notice_.reset(); });
}

}  // namespace brinewick
