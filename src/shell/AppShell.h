#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "scenes/AppHooks.h"
#include "shell/StartOptions.h"

namespace engine {
class AppWindow;
class NoticeOverlay;
class Runtime;
}  // namespace engine

namespace brinewick {

class MatchPilot;

// What every program does around its loop, the same on every platform: the seed, the first frame and
// the start scene, each frame's time step, pause (with the program's sound) and the notice that progress
// will not be kept. A program makes its window and runtime, hands them here, and owns only its loop.
class AppShell {
 public:
  static constexpr float FIXED_FRAME = 1.0f / 60;
  // Called when the window pauses (true) or resumes (false), after the runtime has: the program's sound
  // and whatever else of it goes quiet with the game.
  using PauseHook = std::function<void(bool paused)>;

  // The run's seed: the one asked for, or else one from the system's entropy and the clock, so that no
  // two starts play alike. Logged in one line either way, so that a run can be played again.
  static std::uint64_t ChooseSeed(std::optional<std::uint64_t> asked);

  // `seed` is the one the runtime was made with (ChooseSeed); the bot, if any, draws from it too.
  AppShell(engine::Runtime& runtime, engine::AppWindow& window, StartOptions options, std::uint64_t seed,
           PauseHook pauseWith = {});
  ~AppShell();
  AppShell(const AppShell&) = delete;
  AppShell& operator=(const AppShell&) = delete;

  // Starts the game: its first frame (the intro's, which starts the run objects), then the start scene,
  // with the asked level or the Mystery mode unlocked for the run; says the data folder's problem if it
  // has one.
  void Start(const AppHooks& hooks = {});
  // Plays one frame at `nowSeconds` of a steady clock: the real time since the last one, times the speed
  // (1/60 s when the step is fixed); the first frame, and the first after a pause, play none. Nothing while
  // the window is paused.
  void Step(double nowSeconds);

  // Tells the player, once, that progress will not be kept and why (logged too); the game plays on.
  void ShowDataProblem(const std::string& detail);
  bool DataProblemShown() const { return dataProblemShown_; }

 private:
  engine::Runtime& runtime_;
  engine::AppWindow& window_;
  StartOptions options_;
  std::unique_ptr<MatchPilot> pilot_;
  std::optional<double> lastSeconds_;
  bool dataProblemShown_ = false;
  std::unique_ptr<engine::NoticeOverlay> notice_;
};

}  // namespace brinewick
