/*
 * Lets a bot play a live match through the ordinary input queue, so its taps take the same route
 * as other queued input. Each call looks up the rules, grid and boats afresh and keeps no pointers
 * to them between scenes.
 */
#include "simulation/MatchPilot.h"

#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "match/UImanager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {

MatchPilot::MatchPilot(std::unique_ptr<Bot> bot, std::uint64_t seed) : bot_(std::move(bot)), random_(seed) {}

void MatchPilot::Steer(engine::Runtime& runtime) {
  const LevelManager* rules = LevelManager::link;
  const auto* grid = runtime.FindComponentInScene<MatrixManager>();
  const auto* boats = runtime.FindComponentInScene<Player>();
  // Outside a running match the bot is not consulted, so its random sequence does not advance
  // either.
  if (!bot_ || !rules || !rules->isGame || !grid || !boats) return;
  if (auto tap = bot_->Decide(*grid, *boats, random_)) {
    const auto width = static_cast<float>(runtime.ScreenWidth());
    // On a 400 by 800 screen a left tap lands at x 100, a right tap at x 300, both at y 64.
    runtime.GetInput().QueueTap(*tap == Bot::Tap::LEFT ? width * 0.25f : width * 0.75f,
                                static_cast<float>(runtime.ScreenHeight()) * 0.08f);
  }
}

int MatchPilot::BoatPosition(const engine::Runtime& runtime) {
  const auto* boats = runtime.FindComponentInScene<Player>();
  return boats ? boats->GetPlayerPos() : -1;
}

bool MatchPilot::MatchOver() {
  const UImanager* hud = UImanager::link;
  const auto shown = [](const engine::SceneObject* panel) { return panel && panel->ActiveInTree(); };
  return hud && (shown(hud->victoryPanel) || shown(hud->gameoverPanel));
}

}  // namespace brinewick
