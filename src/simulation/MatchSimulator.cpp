/*
 * Plays one whole match without a display and reports how it went. It boots the game, unlocks and
 * selects the level, loads the scene, then repeats a fixed order for each frame: check for an end,
 * answer the revive offer, let the bot tap, advance time. Totals are measured as differences from
 * values noted before the first match frame.
 */
#include "simulation/MatchSimulator.h"

#include "match/AnimationManager.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "match/ReviveAction.h"
#include "match/UImanager.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "progress/GameManager.h"
#include "progress/Stats.h"
#include "scenes/Boot.h"
#include "simulation/Bot.h"

namespace brinewick {
namespace {

bool Shown(const engine::SceneObject* object) { return object && object->ActiveInTree(); }

}  // namespace

MatchResult MatchSimulator::Play(const SimulationOptions& options, Bot& bot) {
  // The runtime is local to the call and offline, so each simulation boots a game of its own from
  // the given seed.
  engine::HeadlessRuntime runtime({.seed = options.seed, .online = false});
  Boot::Start(runtime);
  runtime.Step(options.frameSeconds);

  GameManager& store = *GameManager::instance;
  if (options.mystery) {
    store.mysteryLevel.isUnlocked = true;
    store.actualLevel = store.mysteryLevel.num;
  } else {
    // The level is unlocked and selected before the scene loads, whatever progress the fresh store
    // holds.
    store.GetLevel(options.level).isUnlocked = true;
    store.actualLevel = options.level;
  }
  runtime.LoadScene(options.mystery ? "Mystery" : "Game");
  const Stats& stats = *Stats::instance;
  // The counters are running totals, so the match's share is a difference: 12 saved before and 15
  // after gives 3 rescued.
  const int savedBefore = stats.pirateSaved;
  const int deadBefore = stats.pirateDead;
  const int coinsBefore = store.actualMoney;

  // Derived from the match seed, so the same options give the bot the same draws again.
  engine::Random botRandom(options.seed ^ 0x5eedb07ull);  // the bot never takes the game's draws
  MatchResult result;
  bool videoAsked = false;
  // The time limit becomes a whole number of frames, rounded down: 10 seconds at 0.25 a frame
  // allows 40.
  const auto maxFrames = static_cast<std::uint64_t>(options.maxSeconds / options.frameSeconds);
  for (; result.frames < maxFrames; ++result.frames) {
    UImanager& hud = *UImanager::link;
    // Tested before stepping, so the frame count equals the steps completed when the panel was
    // seen.
    if (Shown(hud.victoryPanel) || Shown(hud.gameoverPanel)) {
      result.outcome = Shown(hud.victoryPanel) ? "victory" : "gameover";
      break;
    }
    if (Shown(hud.adsPanel) && hud.isCountdownAds) {
      if (!bot.TakesRevive()) {
        hud.DeclineRevive();
      } else if (!videoAsked) {
        // The offer can stay up for several frames; the flag stops a new request on each, and as
        // it is never reset a match asks for at most one video.
        videoAsked = true;
        runtime.FindComponentInScene<ReviveAction>()->StartAds();
      }
    }
    // The resume panel refuses clicks for a moment after it opens: count the click it takes.
    if (Shown(hud.returnLifeButton) && hud.returnLifeButton->FindComponent<engine::Button>()->Click()) {
      result.revives += 1;
    }
    const MatrixManager& grid = *runtime.FindComponentInScene<MatrixManager>();
    const Player& boats = *runtime.FindComponentInScene<Player>();
    if (LevelManager::link->isGame) {
      if (auto tap = bot.Decide(grid, boats, botRandom)) {
        const float width = static_cast<float>(runtime.ScreenWidth());
        runtime.Tap(*tap == Bot::Tap::LEFT ? width * 0.25f : width * 0.75f, 300);
      }
    }
    runtime.Step(options.frameSeconds);
    if (options.afterEachFrame) options.afterEachFrame(runtime);
  }
  // The outcome is still empty only when the frame limit ran out.
  if (result.outcome.empty()) result.outcome = "timeout";
  result.ticks = AnimationManager::count;
  result.rescued = stats.pirateSaved - savedBefore;
  result.lost = stats.pirateDead - deadBefore;
  result.coins = store.actualMoney - coinsBefore;
  return result;
}

}  // namespace brinewick
