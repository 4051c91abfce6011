#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "match/LevelManager.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/scene/SceneObject.h"
#include "simulation/Bot.h"
#include "simulation/MatchSimulator.h"

using namespace brinewick;

namespace {

// What a running game holds: objects, their components and the frame's pending work.
struct Held {
  std::size_t objects = 0;
  std::size_t components = 0;
  std::size_t tweens = 0;
  std::size_t timers = 0;
  std::size_t routines = 0;
  std::size_t hooks = 0;
};

void CountComponents(const engine::SceneObject& object, std::size_t& components) {
  components += object.Components().size();
  for (const auto& child : object.Children()) CountComponents(*child, components);
}

Held Measure(engine::HeadlessRuntime& runtime) {
  Held held;
  held.objects = runtime.LiveObjectCount();
  for (const auto* roots : {&runtime.SceneRoots(), &runtime.PersistentRoots()}) {
    for (const auto& root : *roots) CountComponents(*root, held.components);
  }
  held.tweens = static_cast<std::size_t>(runtime.Tweens().Count());
  held.timers = runtime.Timers().Count();
  held.routines = runtime.Routines().Count();
  held.hooks = runtime.Hooks().draw.Count() + runtime.Hooks().waiting.Count() +
               runtime.GetInput().TapInterceptors().Count();
  return held;
}

}  // namespace

// An endless run played for a long time by a player who never runs out of lives: what the game holds
// after the first minute stays what it holds after the tenth (no popup, tween or listener piles up).
TEST(LongRun, AnEndlessRunHoldsNoMoreAfterTenMinutesThanAfterOne) {
  constexpr double MINUTES = 10;
  auto bot = Bot::Named("capable");
  SimulationOptions options{.mystery = true, .seed = 1, .maxSeconds = MINUTES * 60};
  std::vector<Held> peaks(static_cast<std::size_t>(MINUTES));
  std::uint64_t frame = 0;
  options.afterEachFrame = [&](engine::HeadlessRuntime& runtime) {
    LevelManager& rules = *LevelManager::link;
    rules.actualLife = std::max(rules.actualLife, 1);
    const auto minute = std::min(static_cast<std::size_t>(static_cast<double>(++frame) * options.frameSeconds / 60),
                                 peaks.size() - 1);
    const Held now = Measure(runtime);
    Held& peak = peaks[minute];
    peak.objects = std::max(peak.objects, now.objects);
    peak.components = std::max(peak.components, now.components);
    peak.tweens = std::max(peak.tweens, now.tweens);
    peak.timers = std::max(peak.timers, now.timers);
    peak.routines = std::max(peak.routines, now.routines);
    peak.hooks = std::max(peak.hooks, now.hooks);
  };
  const MatchResult result = MatchSimulator::Play(options, *bot);
  ASSERT_EQ(result.outcome, "timeout");  // played the whole ten minutes
  ASSERT_GT(result.rescued, 600);        // and kept rescuing: a popup each
  const Held& first = peaks.front();
  for (std::size_t minute = 1; minute < peaks.size(); ++minute) {
    const Held& later = peaks[minute];
    SCOPED_TRACE(minute + 1);
    // A few cells more or less on the grid; a pile grows by some hundred objects a minute.
    EXPECT_LE(later.objects, first.objects + 40);
    EXPECT_LE(later.components, first.components + 80);
    EXPECT_LE(later.tweens, first.tweens + 40);
    EXPECT_LE(later.timers, first.timers + 4);
    EXPECT_LE(later.routines, first.routines + 20);
    EXPECT_LE(later.hooks, first.hooks);
  }
}
